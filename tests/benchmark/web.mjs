// How the site fares on a mid-range phone on mobile data: Chromium at 390x844 and 3x, its processor
// slowed 4x, its network at 1.6 Mbit/s with 150 ms round trips, the site served gzipped on loopback.
//
//   node tests/benchmark/web.mjs [--runs N] [--skip-memory] [--frames-only]   (--runs 0: the memory only)
//
// It prints figures; it checks nothing.

import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { parseArgs } from "node:util";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { presentationsOf, Trace } from "./trace.mjs";

const SITE = new URL("../../build/web/site/", import.meta.url);
const VIEWPORT = { width: 390, height: 844 };
const PIXEL_RATIO = 3;
const ROOT = { width: 720, height: 1280 };
const SLOW_CPU = 4;
const MOBILE_DATA = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };

const TYPES = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".mjs": "text/javascript",
  ".css": "text/css",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".txt": "text/plain",
  ".wasm": "application/wasm",
  ".woff2": "font/woff2",
  ".mp3": "audio/mpeg",
  ".png": "image/png",
};
/** What a host compresses: text, and the program. Fonts, sounds and PNGs are compressed already. */
const COMPRESSED = new Set([".html", ".js", ".mjs", ".css", ".json", ".webmanifest", ".svg", ".txt", ".wasm"]);

/** Points in the game's root coordinates. */
const PLAY = [360, 860];
const FIRST_CELL = [110, 330];
const SKIP = [580, 1200];
const YES = [360, 768];
const NEXT = [360, 944];

// Serving

export function serveSite() {
  const gzipped = new Map();
  const site = {};
  const server = createServer(async (request, response) => {
    if (site.isDown) return request.socket.destroy();
    const path = new URL(request.url, "http://host").pathname.replace(/\/$/, "/index.html");
    const body = await readFile(new URL(`.${path}`, SITE)).catch(() => null);
    if (!body) return response.writeHead(404).end();
    const type = extname(path);
    const headers = { "content-type": TYPES[type] ?? "application/octet-stream" };
    // The game's folder is named after its contents, so it never changes under its name.
    headers["cache-control"] = path.startsWith("/game-") ? "public, max-age=31536000, immutable" : "no-cache";
    let sent = body;
    if (COMPRESSED.has(type) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
      if (!gzipped.has(path)) gzipped.set(path, gzipSync(body, { level: 9 }));
      sent = gzipped.get(path);
      headers["content-encoding"] = "gzip";
    }
    response.writeHead(200, { ...headers, "content-length": sent.length }).end(sent);
  });
  return new Promise((listening) =>
    server.listen(0, "127.0.0.1", () =>
      listening(Object.assign(site, { server, origin: `http://127.0.0.1:${server.address().port}`, isDown: false })),
    ),
  );
}

// Driving the phone

class Phone {
  static async open(browser, { cpu = 1, network = null } = {}) {
    const phone = new Phone();
    phone.context = await browser.newContext({
      viewport: VIEWPORT,
      deviceScaleFactor: PIXEL_RATIO,
      isMobile: true,
      hasTouch: true,
      locale: "en-GB",
    });
    phone.page = await phone.context.newPage();
    await phone.page.addInitScript(() => {
      // The frames painted between `from` and `to`, by when their painting ended (`ends`) and by
      // the display frames that they were begun in (`begun`).
      window.framesBetween = (from, to = Infinity) => {
        const { frames, frameTimes } = window.measure;
        const shown = frames.map((end, index) => index).filter((index) => frames[index] >= from && frames[index] <= to);
        return { ends: shown.map((index) => frames[index]), begun: shown.map((index) => frameTimes[index]) };
      };
      window.longTasks = [];
      new PerformanceObserver((list) => {
        for (const { startTime, duration } of list.getEntries()) window.longTasks.push({ startTime, duration });
      }).observe({ type: "longtask", buffered: true });
    });
    phone.log = [];
    phone.page.on("console", (message) => phone.log.push(message.text()));
    phone.devtools = await phone.context.newCDPSession(phone.page);
    await phone.devtools.send("Network.enable");
    await phone.setConditions({ cpu, network });
    return phone;
  }

  async setConditions({ cpu = 1, network = null }) {
    await this.devtools.send("Emulation.setCPUThrottlingRate", { rate: cpu });
    const conditions = network ?? { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
    await this.devtools.send("Network.emulateNetworkConditions", conditions);
  }

  evaluate(action, argument) {
    return this.page.evaluate(action, argument);
  }

  now() {
    return this.evaluate(() => performance.now());
  }

  /** From the root's coordinates to the page's: the root is fitted and centred. */
  toPage([x, y]) {
    const scale = Math.min(VIEWPORT.width / ROOT.width, VIEWPORT.height / ROOT.height);
    const left = (VIEWPORT.width - ROOT.width * scale) / 2;
    const top = (VIEWPORT.height - ROOT.height * scale) / 2;
    return { x: left + x * scale, y: top + y * scale };
  }

  /** `timestamp`, in seconds since 1970, is when the finger did this; by default, now. */
  async touch(type, points, timestamp = undefined) {
    const touchPoints = points.map((point, id) => ({ id, ...this.toPage(point) }));
    await this.devtools.send("Input.dispatchTouchEvent", { type, touchPoints, timestamp });
  }

  async tap(point) {
    await this.touch("touchStart", [point]);
    await sleep(40);
    await this.touch("touchEnd", []);
  }

  /**
   * A quick swipe, which lets a list coast on. Each event carries the moment that a finger would
   * have made it: a slow page takes each one late, and this driver waits for that before it sends
   * the next, which would make a finger that dawdles.
   */
  async fling(from, to) {
    const start = Date.now() / 1000;
    await this.touch("touchStart", [from], start);
    for (let step = 1; step <= 4; step++) {
      const share = step / 4;
      const point = [from[0] + (to[0] - from[0]) * share, from[1] + (to[1] - from[1]) * share];
      await this.touch("touchMove", [point], start + 0.016 * step);
    }
    await this.touch("touchEnd", [], start + 0.016 * 4 + 0.004);
  }

  async until(condition, argument, seconds = 60) {
    const deadline = Date.now() + 1000 * seconds;
    while (!(await this.evaluate(condition, argument))) {
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${condition}`);
      await sleep(50);
    }
  }

  async untilLogged(line, seconds = 60) {
    const deadline = Date.now() + 1000 * seconds;
    while (!this.log.includes(line)) {
      if (Date.now() > deadline) throw new Error(`no "${line}"`);
      await sleep(50);
    }
  }

  /**
   * Waits until no frame has been drawn for `quietMs`, or `seconds` have passed (some levels move
   * for ever), and returns the time of the last frame.
   */
  async untilAtRest(quietMs = 800, seconds = 20) {
    const deadline = Date.now() + 1000 * seconds;
    for (;;) {
      const { last, now } = await this.evaluate(() => ({ last: window.measure.frames.at(-1) ?? 0, now: performance.now() }));
      if (now - last >= quietMs || Date.now() > deadline) return last;
      await sleep(100);
    }
  }

  /**
   * Runs `action`, which ends as the finger lifts, and then measures the frames drawn until all is
   * still. The finger's own moves come at the pace of this driver, so they are left out.
   */
  async animation(action) {
    await action();
    // When the page saw the finger lift: a round trip to ask it the time can take longer than the
    // animation on a slow processor.
    const since = await this.evaluate(() => window.measure.releases.at(-1));
    const end = await this.untilAtRest();
    const frames = await this.evaluate(([from, to]) => window.framesBetween(from, to), [since, end]);
    return { ...frames, since };
  }

  async memory() {
    await this.devtools.send("HeapProfiler.collectGarbage");
    const { usedSize } = await this.devtools.send("Runtime.getHeapUsage");
    const program = await this.evaluate(() => window.measure.programBytes?.() ?? 0);
    return { script: usedSize, program, process: rendererBytes(this.page.context().browser()) };
  }

  close() {
    return this.context.close();
  }
}

function rendererBytes(browser) {
  // The renderer of the one page that is open: the newest renderer process of this browser.
  const pid = browser.rendererPid;
  if (!pid) return 0;
  const status = readFileSync(`/proc/${pid}/status`, "utf8");
  return 1024 * Number(/VmRSS:\s+(\d+)/.exec(status)[1]);
}

async function findRendererPid(browser) {
  const session = await browser.newBrowserCDPSession();
  const { processInfo } = await session.send("SystemInfo.getProcessInfo");
  const renderers = processInfo.filter((process) => process.type === "renderer");
  browser.rendererPid = renderers.at(-1)?.id;
}

/** The main screen logs this when it is built, at the end of the splash. */
const mainScreenIsUp = () => window.measure?.log.some(({ line }) => line === "host: request_android_loadAD");

/** The start page's frames, from when the main screen was built. */
const framesOfTheStartPage = () => {
  const built = window.measure.log.find(({ line }) => line === "host: request_android_loadAD").time;
  return { ...window.framesBetween(built), since: built };
};

// Figures

function intervals(times) {
  return times.slice(1).map((time, index) => time - times[index]);
}

/**
 * The wait for an animation's first frame, from `since`, and the intervals between its frames,
 * counted three ways: by when their painting ended; by the display frames that they were begun in
 * (their rAF time), which the display shows them in unless painting one overran its frame; and by
 * when the trace saw them presented, which is what the player sees.
 */
function figuresOf({ ends, begun, since }, presented) {
  const shown = presentationsOf(ends, presented);
  const wait = (times) => (times.length > 0 ? times[0] - since : NaN);
  return {
    latency: wait(ends),
    beganAfter: wait(begun),
    shownAfter: wait(shown),
    intervals: intervals(ends),
    displayIntervals: intervals(begun),
    presentedIntervals: intervals(shown),
  };
}

function percentile(values, share) {
  if (values.length === 0) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(share * sorted.length) - 1)];
}

const median = (values) => percentile(values, 0.5);

// The measurements

/** A first visit on mobile data: bytes, first picture, the longest task and the entrance. */
async function firstVisit(browser, origin) {
  const phone = await Phone.open(browser, { cpu: SLOW_CPU, network: MOBILE_DATA });
  try {
    const trace = await Trace.start(phone.devtools);
    await phone.page.goto(`${origin}/?measure`, { waitUntil: "commit" });
    await phone.until(() => window.measure?.firstPicture !== null && window.measure !== undefined, undefined, 120);
    const firstPicture = await phone.evaluate(() => window.measure.firstPicture);
    const bytes = await phone.evaluate((before) => {
      const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
      return entries.filter((entry) => entry.responseEnd <= before).reduce((sum, entry) => sum + entry.transferSize, 0);
    }, firstPicture);
    await phone.until(mainScreenIsUp, undefined, 120);
    const rest = await phone.untilAtRest();
    const entrance = figuresOf(await phone.evaluate(framesOfTheStartPage), await trace.stop(phone.page));
    const longest = await phone.evaluate(
      (until) => Math.max(0, ...window.longTasks.filter((task) => task.startTime <= until).map((task) => task.duration)),
      rest,
    );
    return { bytes, firstPicture, longest, entrance };
  } finally {
    await phone.close();
  }
}

/** A first visit on mobile data: when Play, tapped again and again from the first picture, answers. */
async function playAnswers(browser, origin) {
  const phone = await Phone.open(browser, { cpu: SLOW_CPU, network: MOBILE_DATA });
  try {
    await phone.page.goto(`${origin}/?measure`, { waitUntil: "commit" });
    await phone.until(() => window.measure?.firstPicture !== null && window.measure !== undefined, undefined, 120);
    return await tapPlayUntilItAnswers(phone);
  } finally {
    await phone.close();
  }
}

/** A visit with no network, after a first one has installed the game: first picture, and Play. */
async function offlineVisit(browser, site) {
  const phone = await Phone.open(browser);
  try {
    await phone.page.goto(`${site.origin}/?measure`);
    await phone.until(() => window.measure?.firstPicture > 0);
    await phone.evaluate(() => navigator.serviceWorker.ready);
    await phone.context.setOffline(true);
    site.isDown = true;
    await phone.setConditions({ cpu: SLOW_CPU });
    await phone.page.reload({ waitUntil: "commit" });
    await phone.until(() => window.measure?.firstPicture > 0, undefined, 60);
    const firstPicture = await phone.evaluate(() => window.measure.firstPicture);
    return { firstPicture, play: await tapPlayUntilItAnswers(phone) };
  } finally {
    site.isDown = false;
    await phone.close();
  }
}

/**
 * Taps as often as the page takes taps. Whether Play has answered is heard from the console, since
 * asking the page would wait for it, and leave fewer taps to find the moment.
 */
async function tapPlayUntilItAnswers(phone) {
  for (let tries = 0; tries < 400 && !phone.log.includes("effect clickbtn"); tries++) {
    await phone.tap(PLAY);
    await sleep(20);
  }
  return phone.evaluate(() => window.measure.effects.find((effect) => effect.clip === "clickbtn")?.time);
}

/** The animations, on a phone whose site has arrived. */
async function animations(browser, origin, cpu) {
  const phone = await Phone.open(browser, { cpu });
  try {
    const trace = await Trace.start(phone.devtools);
    await phone.page.goto(`${origin}/?measure`);
    await phone.until(mainScreenIsUp);
    const rest = await phone.untilAtRest();
    const figures = {};
    const frames = {};
    // Long tasks are those of 50 ms or more; none is reported as 0.
    figures.longestTask = await phone.evaluate(
      (until) => Math.max(0, ...window.longTasks.filter((task) => task.startTime <= until).map((task) => task.duration)),
      rest,
    );
    frames["start page entrance"] = await phone.evaluate(framesOfTheStartPage);
    frames["start to levels"] = await phone.animation(() => phone.tap(PLAY));
    frames["grid coasting"] = await phone.animation(() => phone.fling([360, 1000], [360, 500]));
    await phone.animation(() => phone.fling([360, 500], [360, 1100]));
    frames["levels to level 1"] = await phone.animation(() => phone.tap(FIRST_CELL));
    frames["win panel"] = await phone.animation(async () => {
      await phone.touch("touchStart", [[250, 950]]);
      for (const y of [900, 850, 800, 750, 700]) await phone.touch("touchMove", [[250, y]]).then(() => sleep(30));
      await sleep(250);
      await phone.touch("touchEnd", []);
      await phone.tap([282, 892]);
    });
    const presented = await trace.stop(phone.page);
    for (const [name, raw] of Object.entries(frames)) figures[name] = figuresOf(raw, presented);
    return figures;
  } finally {
    await phone.close();
  }
}

/** Memory after every level has been opened once, and after a hundred more openings. */
async function memory(browser, origin) {
  const phone = await Phone.open(browser);
  try {
    await phone.page.goto(`${origin}/?measure`);
    await phone.until(() => window.measure?.firstPicture > 0);
    // Every level passed, so that skipping is free; and signed in today, so that no gift opens.
    await phone.evaluate(() => {
      const key = "think-sideways.save";
      const save = JSON.parse(localStorage.getItem(key));
      const levels = JSON.parse(save.LevelStatePrefs);
      save.LevelStatePrefs = JSON.stringify(levels.map((level) => ({ ...level, state: 2 })));
      save.QianDaoLastTime = String(Math.floor(Date.now() / 1000));
      localStorage.setItem(key, JSON.stringify(save));
    });
    await phone.page.reload();
    await phone.until(() => window.measure?.firstPicture > 0);
    await findRendererPid(browser);
    await phone.untilAtRest();
    // Skips from each level to the next; a level that has won itself by then goes on by its panel.
    const openings = async (count, first) => {
      for (let opened = 0; opened < count; opened++) {
        const started = `analytics: level started ${((first + opened - 1) % 100) + 1}`;
        process.stderr.write(`\ropening ${opened + 1} of ${count} `);
        for (let tries = 0; !phone.log.includes(started); tries++) {
          if (tries === 3) {
            const shot = join(tmpdir(), "bench-failure.png");
            await phone.page.screenshot({ path: shot });
            throw new Error(`no "${started}"; the screen is in ${shot}`);
          }
          const won = phone.log.some((line) => line.startsWith("analytics: level finished"));
          phone.log = [];
          if (opened === 0) {
            await phone.tap(PLAY);
            await phone.untilAtRest();
            await phone.tap(FIRST_CELL);
          } else if (won) {
            await phone.tap(NEXT);
          } else {
            await phone.tap(SKIP);
            await phone.untilAtRest(300, 2);
            await phone.tap(YES);
          }
          await phone.untilLogged(started, 15).catch(() => {});
        }
        await phone.untilAtRest(300, 2);
      }
    };
    const before = await phone.memory();
    await openings(100, 1);
    const afterAll = await phone.memory();
    await phone.page.goto(`${origin}/?measure`);
    await phone.until(() => window.measure?.firstPicture > 0);
    await phone.untilAtRest();
    await openings(100, 1);
    const afterMore = await phone.memory();
    return { before, afterAll, afterMore };
  } finally {
    await phone.close();
  }
}

// Printing

const ms = (value) => `${Math.round(value)} ms`;
const mb = (bytes) => `${(bytes / 1e6).toFixed(1)} MB`;

const p95 = (values) => percentile(values, 0.95);
const whole = (value) => (Number.isNaN(value) ? "-" : String(Math.round(value)));

/** Each run's value and, when there are several, their median in brackets. */
function acrossRuns(values, format = whole) {
  const listed = values.map(format).join(", ");
  return values.length > 1 ? `${listed} (${format(median(values.filter((value) => !Number.isNaN(value))))})` : listed;
}

/** The ways of counting a frame, and where figuresOf keeps each one's intervals and first wait. */
const COUNTS = [
  ["paint end", "intervals", "latency"],
  ["frame start", "displayIntervals", "beganAfter"],
  ["presented", "presentedIntervals", "shownAfter"],
];

/** A table of animations, each counted three ways, in ms: `runs` holds each run's figures by name. */
function frameFigures(runs, names = Object.keys(runs[0]).filter((name) => name !== "longestTask")) {
  const columns = (...cells) => `  ${cells[0].padEnd(24)}${cells[1].padEnd(13)}${cells.slice(2).map((cell) => cell.padEnd(22)).join("")}`.trimEnd();
  const lines = [columns("in ms", "counted by", "median", "95th", "first after", "frames")];
  for (const name of names) {
    const perRun = runs.map((figures) => figures[name]).filter(Boolean);
    COUNTS.forEach(([count, which, wait], index) => {
      const values = perRun.map((figures) => figures[which]);
      lines.push(
        columns(
          index === 0 ? name : "",
          count,
          acrossRuns(values.map(median)),
          acrossRuns(values.map(p95)),
          acrossRuns(perRun.map((figures) => figures[wait])),
          acrossRuns(values.map((intervals) => intervals.length + 1), String),
        ),
      );
    });
  }
  return lines;
}

function printRuns({ runs, visits, answers, offline, frames }) {
  const each = (values, format) => values.map(format).join(", ");
  const withMedian = (values) => `${each(values, ms)} (median ${ms(median(values))})`;
  console.log(`First visit, ${SLOW_CPU}x slower processor, mobile data, gzipped, ${runs} runs:`);
  console.log(`  bytes before the first picture  ${each(visits.map((visit) => visit.bytes), (bytes) => `${Math.round(bytes / 1000)} kB`)}`);
  console.log(`  first picture                   ${withMedian(visits.map((visit) => visit.firstPicture))}`);
  console.log(`  Play answers                    ${withMedian(answers)}`);
  console.log(`  longest task until at rest      ${each(visits.map((visit) => visit.longest), ms)}`);
  for (const line of frameFigures(visits.map((visit) => ({ "start page entrance": visit.entrance })))) console.log(line);
  console.log(`A visit with no network, after one that installed the game, ${SLOW_CPU}x slower processor:`);
  console.log(`  first picture                   ${withMedian(offline.map((visit) => visit.firstPicture))}`);
  console.log(`  Play answers                    ${withMedian(offline.map((visit) => visit.play))}`);
  for (const cpu of [1, SLOW_CPU]) {
    console.log(`A site that has arrived, ${cpu}x slower processor: frame intervals`);
    for (const line of frameFigures(frames[cpu])) console.log(line);
    const longest = frames[cpu].map((figures) => figures.longestTask);
    console.log(`  longest task until the start page is at rest: ${each(longest, ms)}`);
  }
}

async function main() {
  const { values: options } = parseArgs({ options: { runs: { type: "string", default: "3" }, "skip-memory": { type: "boolean" }, "frames-only": { type: "boolean" } } });
  const runs = Number(options.runs);
  const site = await serveSite();
  const { server, origin } = site;
  const executablePath = execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  const browser = await chromium.launch({ executablePath, args: ["--disable-gpu"] });
  try {
    const visits = [];
    const answers = [];
    const offline = [];
    const frames = { 1: [], [SLOW_CPU]: [] };
    if (options["frames-only"]) {
      for (let run = 0; run < runs; run++) for (const cpu of [1, SLOW_CPU]) frames[cpu].push(await animations(browser, origin, cpu));
      for (const cpu of [1, SLOW_CPU]) {
        console.log(`${cpu}x slower processor: frame intervals`);
        for (const line of frameFigures(frames[cpu])) console.log(line);
      }
      return;
    }
    for (let run = 0; run < runs; run++) {
      visits.push(await firstVisit(browser, origin));
      answers.push(await playAnswers(browser, origin));
      offline.push(await offlineVisit(browser, site));
      for (const cpu of [1, SLOW_CPU]) frames[cpu].push(await animations(browser, origin, cpu));
    }
    if (runs > 0) printRuns({ runs, visits, answers, offline, frames });
    if (!options["skip-memory"]) {
      const { before, afterAll, afterMore } = await memory(browser, origin);
      const line = (name, figures) =>
        console.log(`  ${name.padEnd(30)} script ${mb(figures.script)} · program ${mb(figures.program)} · renderer ${mb(figures.process)}`);
      console.log("Memory, after a garbage collection:");
      line("at the start page", before);
      line("after all hundred levels", afterAll);
      line("after a hundred more openings", afterMore);
    }
  } finally {
    await browser.close();
    server.close();
  }
}

if (import.meta.url === `file://${process.argv[1]}`) await main();
