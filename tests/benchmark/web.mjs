// How the site fares on a mid-range phone on mobile data: Chromium at 390x844 and 3x, its processor
// slowed 4x, its network at 1.6 Mbit/s with 150 ms round trips, the site served gzipped on loopback.
//
//   node tests/benchmark/web.mjs [--runs N] [--only PART,...] [--skip-memory] [--frames-only]
//
// --runs 0 measures the memory only; --frames-only is --only frames. The parts, and what they give:
//   visit    a first visit on mobile data at 4x: the bytes before the first picture, when the first
//            picture comes and Play first answers a tap, the longest task, the start page's entrance
//   offline  with no network after one visit: a reload of that tab, and a new tab after a first
//            visit on mobile data; when the first picture comes and when Play answers, both at 4x
//   stall    a new tab at 4x on a network that takes requests and never answers, given 20 s
//   frames   the start page's entrance, the slides and the grid coasting, at full speed and at 4x
//   taps     (or dialogs) each screen change, dialog and panel opened by a tap, at full speed and 4x
//   density  the canvas's device pixels to the CSS pixel on a 3x phone once the screen is still
//   text     how sharp the game's text is at 3x, beside the same word set in HTML in the same font
//   memory   after a hundred openings of levels and a hundred more
// Frames are counted three ways: by when their painting ended; by frame start, the display frame
// each was begun in (its rAF time), which shows a frame that overran as late; and by when a trace
// saw them presented, which is what the player sees. "median" and "95th" are of the intervals
// between an animation's frames; "first after" is the wait from the finger lifting, or from the
// main screen's building for the entrance, to the first frame. Times are in ms unless marked, each
// run's figure in turn and their median in brackets.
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
import { onRoot, placeRoot, rootOn } from "../web/phone.mjs";
import { presentationsOf, Trace } from "./trace.mjs";

const SITE = new URL("../../build/web/site/", import.meta.url);
const VIEWPORT = { width: 390, height: 844 };
const PIXEL_RATIO = 3;
/** The phone's shape is taller than the design's, and the root takes it. */
const ROOT = rootOn(VIEWPORT);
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

/** Points of the design's screen, with the edge or middle that each keeps on a taller one. */
const PLAY = [360, 860, "middle"];
const FIRST_CELL = [110, 330];
const SKIP = [580, 1200, "bottom"];
const YES = [360, 768, "middle"];
const NEXT = [360, 944, "middle"];
const DAILY_GIFTS = [144, 1100, "bottom"];
const SHOP = [360, 1100, "bottom"];
/** The shop's button for a reward video, which shows the loading pop-up for a second. */
const WATCH_VIDEO = [360, 886, "middle"];
const BACK = [66, 56];
const TIP = [592, 56];
const REPLAY = [140, 1200, "bottom"];
/** The level grid's second cell, locked until level 1 is passed. */
const LOCKED_CELL = [277, 332];
/** A dialog's close button: each card is centred, and the button sits at the same place on it. */
const closeOf = (cardHeight) => [634, (1280 - cardHeight) / 2 + 76, "middle"];

// Serving

export function serveSite() {
  const gzipped = new Map();
  const site = {};
  const server = createServer(async (request, response) => {
    if (site.isDown) return request.socket.destroy();
    // A weak signal: the connection is taken, and the answer never comes.
    if (site.isStalled) return site.held.add(request.socket);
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
      listening(Object.assign(site, { server, origin: `http://127.0.0.1:${server.address().port}`, isDown: false, isStalled: false, held: new Set() })),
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
    await phone.context.addInitScript(() => {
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
    await phone.#openTab({ cpu, network });
    return phone;
  }

  /** Closes this tab and opens another in the same browser profile, which keeps the installed site. */
  async newTab(conditions) {
    await this.page.close();
    await this.#openTab(conditions);
  }

  async #openTab(conditions) {
    this.page = await this.context.newPage();
    this.log = [];
    this.page.on("console", (message) => this.log.push(message.text()));
    this.devtools = await this.context.newCDPSession(this.page);
    await this.devtools.send("Network.enable");
    await this.setConditions(conditions);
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
  toPage(point) {
    const [x, y] = onRoot(point, ROOT);
    const { scale, left, top } = placeRoot(VIEWPORT);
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
      const point = [from[0] + (to[0] - from[0]) * share, from[1] + (to[1] - from[1]) * share, from[2]];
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
  /** `lastsMs`: only the frames begun so long after the first, for what goes on at a pace of its own. */
  async animation(action, lastsMs = Infinity) {
    await action();
    // When the page saw the finger lift: a round trip to ask it the time can take longer than the
    // animation on a slow processor.
    const since = await this.evaluate(() => window.measure.releases.at(-1));
    const end = await this.untilAtRest();
    const { ends, begun } = await this.evaluate(([from, to]) => window.framesBetween(from, to), [since, end]);
    const kept = begun.map((time) => time - begun[0] <= lastsMs);
    return { ends: ends.filter((_, index) => kept[index]), begun: begun.filter((_, index) => kept[index]), since };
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
  const shown = presentationsOf(begun, presented);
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
async function tapPlayUntilItAnswers(phone, seconds = 60) {
  const deadline = Date.now() + 1000 * seconds;
  while (!phone.log.includes("effect clickbtn")) {
    if (Date.now() > deadline) return NaN;
    await phone.tap(PLAY);
    await sleep(20);
  }
  return phone.evaluate(() => window.measure.effects.find((effect) => effect.clip === "clickbtn")?.time);
}

/** How long a start on a network that never answers is given. */
const STALL_SECONDS = 20;

/**
 * Closes the tab that installed the site and opens it in a new one at 4x, on `network` or else at
 * full speed: when the first picture comes and when Play answers, or NaN for none within `seconds`.
 */
async function startInNewTab(phone, origin, seconds, network = null) {
  await phone.newTab({ cpu: SLOW_CPU, network });
  // A page that never comes never commits either, and what is asked of it meanwhile never
  // answers; the page's own clock starts with the navigation.
  phone.page.goto(`${origin}/?measure`, { waitUntil: "commit", timeout: 1000 * seconds }).catch(() => {});
  const deadline = Date.now() + 1000 * seconds;
  const shown = (async () => {
    for (; Date.now() < deadline; await sleep(50)) {
      // Asked while the page comes, the question may go to the page that it replaces.
      const time = await phone.evaluate(() => window.measure?.firstPicture).catch(() => null);
      if (time > 0) return time;
    }
    return NaN;
  })();
  const firstPicture = await Promise.race([shown, sleep(1000 * seconds).then(() => NaN)]);
  const play = Number.isNaN(firstPicture) ? NaN : await tapPlayUntilItAnswers(phone, seconds);
  return { firstPicture, play };
}

/** After a first visit on mobile data at 4x, a new tab with no network at all. */
async function offlineNewTab(browser, site) {
  const phone = await Phone.open(browser, { cpu: SLOW_CPU, network: MOBILE_DATA });
  try {
    await phone.page.goto(`${site.origin}/?measure`, { waitUntil: "commit" });
    await phone.until(mainScreenIsUp, undefined, 120);
    // Ready once it has installed, which is once it holds the whole site.
    await phone.evaluate(() => navigator.serviceWorker.ready);
    await phone.untilAtRest();
    await phone.context.setOffline(true);
    site.isDown = true;
    return await startInNewTab(phone, site.origin, 60, { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  } finally {
    site.isDown = false;
    await phone.close();
  }
}

/** After a visit that installed the game, a new tab while the host takes requests and never answers. */
async function stalledStart(browser, site) {
  const phone = await Phone.open(browser);
  try {
    await phone.page.goto(`${site.origin}/?measure`);
    await phone.until(mainScreenIsUp);
    await phone.evaluate(() => navigator.serviceWorker.ready);
    await phone.untilAtRest();
    site.isStalled = true;
    return await startInNewTab(phone, site.origin, STALL_SECONDS);
  } finally {
    site.isStalled = false;
    for (const socket of site.held) socket.destroy();
    site.held.clear();
    await phone.close();
  }
}

/** The canvas's device pixels to a CSS pixel, once the screen has stood still for a while. */
/** The density of what the screen shows: at rest, a finer canvas may lie over the game's. */
const canvasDensity = () => {
  const fine = document.querySelector("canvas.fine");
  const canvas = fine && fine.style.visibility !== "hidden" ? fine : document.getElementById("canvas");
  return canvas.width / canvas.getBoundingClientRect().width;
};

/** The density at rest on the start page and on the level grid, on the 3x phone. */
async function densityAtRest(browser, origin) {
  const phone = await Phone.open(browser);
  try {
    await phone.page.goto(`${origin}/?measure`);
    await phone.until(mainScreenIsUp);
    await phone.untilAtRest();
    await sleep(1500);
    const start = await phone.evaluate(canvasDensity);
    await phone.tap(PLAY);
    await phone.untilAtRest();
    await sleep(1500);
    return { start, grid: await phone.evaluate(canvasDensity) };
  } finally {
    await phone.close();
  }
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
    frames["win panel"] = await phone.animation(() => winLevelOne(phone));
    const presented = await trace.stop(phone.page);
    for (const [name, raw] of Object.entries(frames)) figures[name] = figuresOf(raw, presented);
    return figures;
  } finally {
    await phone.close();
  }
}

/** Drags the duck aside and taps what hid behind it. */
async function winLevelOne(phone) {
  await phone.touch("touchStart", [[250, 950, "middle"]]);
  for (const y of [900, 850, 800, 750, 700]) await phone.touch("touchMove", [[250, y, "middle"]]).then(() => sleep(30));
  await sleep(250);
  await phone.touch("touchEnd", []);
  await phone.tap([282, 892, "middle"]);
}

/**
 * Runs in the page: changes the game's save, which it reads at its next load. `change` is the text of
 * a function that changes the save's values in place. The record's stamp goes up, as a tab's own
 * write would, so that the page that is open does not write over it.
 */
function changeSave(change) {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open("think-sideways");
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const store = opening.result.transaction("progress", "readwrite").objectStore("progress");
      const reading = store.get("save");
      reading.onsuccess = () => {
        // The first start's save may still be on its way.
        if (!reading.result) {
          opening.result.close();
          return setTimeout(() => changeSave(change).then(resolve, reject), 100);
        }
        const save = JSON.parse(reading.result.text);
        eval(change)(save);
        store.put({ text: JSON.stringify(save), stamp: reading.result.stamp + 1 }, "save");
        store.transaction.oncomplete = () => resolve(opening.result.close());
      };
    };
  });
}

/** Signed in today, so that the daily gifts page opens only when asked for. */
const signedInToday = (save) => (save.QianDaoLastTime = String(Math.floor(Date.now() / 1000)));

/** Every screen change, dialog and panel of the shell, each opened by a tap, with their frames. */
async function shellTour(browser, origin, cpu) {
  const phone = await Phone.open(browser, { cpu });
  try {
    await phone.page.goto(`${origin}/?measure`);
    await phone.until(() => window.measure?.firstPicture > 0);
    await phone.evaluate(changeSave, `(${signedInToday})`);
    await phone.page.reload();
    await phone.until(mainScreenIsUp);
    await phone.untilAtRest();
    const trace = await Trace.start(phone.devtools);
    const frames = {};
    const measured = async (name, point, lastsMs) => (frames[name] = await phone.animation(() => phone.tap(point), lastsMs));
    const unmeasured = async (point) => {
      await phone.tap(point);
      await phone.untilAtRest();
    };
    await measured("daily gifts page", DAILY_GIFTS);
    await unmeasured(BACK);
    await measured("shop", SHOP);
    // Its picture is a flip-book of four at 8 a second, which comes 125 ms apart by design: what
    // counts is its entrance, a pulse of 0.35 s.
    await measured("loading pop-up", WATCH_VIDEO, 350);
    await unmeasured(closeOf(720));
    await measured("start to levels", PLAY);
    await measured("notice", LOCKED_CELL);
    // The notice stands still for a while before it fades.
    await sleep(2000);
    await phone.untilAtRest();
    await measured("levels to start", BACK);
    await unmeasured(PLAY);
    await measured("levels to level 1", FIRST_CELL);
    await measured("tip", TIP);
    await unmeasured(closeOf(640));
    await measured("skip", SKIP);
    await unmeasured(closeOf(480));
    await measured("replay", REPLAY);
    await unmeasured(closeOf(480));
    await unmeasured(BACK);
    await measured("level 1 to levels", YES);
    await unmeasured(FIRST_CELL);
    frames["win panel"] = await phone.animation(() => winLevelOne(phone));
    await measured("win panel's next", NEXT);
    const presented = await trace.stop(phone.page);
    return Object.fromEntries(Object.entries(frames).map(([name, raw]) => [name, figuresOf(raw, presented)]));
  } finally {
    await phone.close();
  }
}

/** The start page's "Play", in root coordinates: the caption's box on its button. */
const PLAY_CAPTION = { box: [298, 808, 200, 100], text: "Play", font: 68 };

/**
 * How sharp text is, in device pixels: the 10 %-to-90 % rise of the edges of vertical stems in a
 * screenshot (a PNG in base64). Rows are scanned across the text, and an edge counts where it
 * stands at the same place over many rows, as a stem's does, rather than along a curve. Each rise
 * is in whole pixels, from the first pixel past 10 % to the first past 90 %, and they are averaged:
 * a perfect edge gives at most 1, where interpolating between pixel centres would give it up to 1.6
 * by where it falls on the grid. So it is the HTML text beside it that says what sharp is.
 */
async function edgeRise(png) {
  const bytes = Uint8Array.from(atob(png), (character) => character.charCodeAt(0));
  const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const context = canvas.getContext("2d");
  context.drawImage(bitmap, 0, 0);
  const { width, height, data } = context.getImageData(0, 0, bitmap.width, bitmap.height);
  const light = new Float32Array(width * height);
  for (let pixel = 0; pixel < light.length; pixel++) {
    light[pixel] = 0.2126 * data[4 * pixel] + 0.7152 * data[4 * pixel + 1] + 0.0722 * data[4 * pixel + 2];
  }
  const darkest = Math.min(...light);
  const lightest = Math.max(...light);
  const edges = [];
  for (let y = 0; y < height; y++) {
    // The first pixels past 10 % and 90 % of the way from ink to background, either way.
    const crossings = [];
    for (let x = 1; x < width; x++) {
      const [before, after] = [light[y * width + x - 1], light[y * width + x]].map((value) => (value - darkest) / (lightest - darkest));
      for (const level of [0.1, 0.9]) {
        if ((before - level) * (after - level) < 0 || (after === level && before !== level)) {
          crossings.push({ level, at: x, rising: after > before });
        }
      }
    }
    for (let index = 1; index < crossings.length; index++) {
      const [first, second] = [crossings[index - 1], crossings[index]];
      if (first.level !== second.level && first.rising === second.rising) {
        edges.push({ y, at: (first.at + second.at) / 2, rising: first.rising, rise: second.at - first.at });
      }
    }
  }
  const stem = edges.filter(
    (edge) => edges.filter((other) => other.rising === edge.rising && Math.abs(other.at - edge.at) <= 1 && Math.abs(other.y - edge.y) <= 12).length >= 12,
  );
  return { rise: stem.reduce((sum, edge) => sum + edge.rise, 0) / stem.length, edges: stem.length };
}

/** The edges of the start page's "Play" at 3x, and of the same word set in HTML in the same font. */
async function textEdges(browser, origin) {
  const phone = await Phone.open(browser);
  try {
    await phone.page.goto(`${origin}/?measure`);
    await phone.until(mainScreenIsUp);
    await phone.untilAtRest();
    // Long enough for a density kept for the screen at rest to be painted.
    await sleep(1500);
    const [x, y, width, height] = PLAY_CAPTION.box;
    const topLeft = phone.toPage([x, y, "middle"]);
    const bottomRight = phone.toPage([x + width, y + height, "middle"]);
    const clip = { x: topLeft.x, y: topLeft.y, width: bottomRight.x - topLeft.x, height: bottomRight.y - topLeft.y };
    const measureShot = async () => phone.evaluate(edgeRise, (await phone.page.screenshot({ clip })).toString("base64"));
    const canvas = await measureShot();
    const scale = clip.width / width;
    await phone.evaluate(
      ({ clip, text, size }) => {
        const element = Object.assign(document.createElement("div"), { id: "bench-text", textContent: text });
        // The game's own family, as its fonts were installed, and the colours of the button.
        Object.assign(element.style, {
          position: "fixed", left: `${clip.x}px`, top: `${clip.y}px`, width: `${clip.width}px`, height: `${clip.height}px`,
          lineHeight: `${clip.height}px`, textAlign: "center", zIndex: 10, font: `bold ${size}px GameLatin`,
          color: "#332B40", background: "#FFC531",
        });
        document.body.append(element);
        return document.fonts.ready;
      },
      { clip, text: PLAY_CAPTION.text, size: PLAY_CAPTION.font * scale },
    );
    const html = await measureShot();
    return { canvas, html };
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
    const allPassedToday = (save) => {
      const levels = JSON.parse(save.LevelStatePrefs);
      save.LevelStatePrefs = JSON.stringify(levels.map((level) => ({ ...level, state: 2 })));
      save.QianDaoLastTime = String(Math.floor(Date.now() / 1000));
    };
    await phone.evaluate(changeSave, `(${allPassedToday})`);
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

const each = (values, format) => values.map(format).join(", ");
const withMedian = (values, format = ms) => `${each(values, format)} (median ${format(median(values))})`;

function printVisits(runs) {
  console.log(`First visit, ${SLOW_CPU}x slower processor, mobile data, gzipped, ${runs.length} runs:`);
  console.log(`  bytes before the first picture  ${each(runs.map((visit) => visit.bytes), (bytes) => `${Math.round(bytes / 1000)} kB`)}`);
  console.log(`  first picture                   ${withMedian(runs.map((visit) => visit.firstPicture))}`);
  console.log(`  Play answers                    ${withMedian(runs.map((visit) => visit.play))}`);
  console.log(`  longest task until at rest      ${each(runs.map((visit) => visit.longest), ms)}`);
  for (const line of frameFigures(runs.map((visit) => ({ "start page entrance": visit.entrance })))) console.log(line);
}

function printOffline(runs) {
  console.log(`A visit with no network, after one at full speed that installed the game, reloaded at ${SLOW_CPU}x:`);
  console.log(`  first picture                   ${withMedian(runs.map((run) => run.sameTab.firstPicture))}`);
  console.log(`  Play answers                    ${withMedian(runs.map((run) => run.sameTab.play))}`);
  console.log(`A new tab with no network, after a first visit on mobile data at ${SLOW_CPU}x, at ${SLOW_CPU}x:`);
  console.log(`  first picture                   ${withMedian(runs.map((run) => run.newTab.firstPicture))}`);
  console.log(`  Play answers                    ${withMedian(runs.map((run) => run.newTab.play))}`);
}

function printStall(runs) {
  // None within the time given is later than any that came, for the median.
  const latest = (value) => (Number.isNaN(value) ? Infinity : value);
  const orNone = (value) => (value === Infinity ? `none within ${STALL_SECONDS} s` : ms(value));
  console.log(`A new tab at ${SLOW_CPU}x, after a visit that installed the game, on a network that takes requests and never answers:`);
  console.log(`  first picture                   ${withMedian(runs.map((run) => latest(run.firstPicture)), orNone)}`);
  console.log(`  Play answers                    ${withMedian(runs.map((run) => latest(run.play)), orNone)}`);
}

function printFrames(runs) {
  for (const cpu of [1, SLOW_CPU]) {
    console.log(`A site that has arrived, ${cpu}x slower processor: frame intervals`);
    for (const line of frameFigures(runs.map((run) => run[cpu]))) console.log(line);
    console.log(`  longest task until the start page is at rest: ${each(runs.map((run) => run[cpu].longestTask), ms)}`);
  }
}

function printTaps(runs) {
  for (const cpu of [1, SLOW_CPU]) {
    console.log(`Each screen change, dialog and panel, ${cpu}x slower processor: from the finger lifting to the first frame ("first after"), and frame intervals`);
    for (const line of frameFigures(runs.map((run) => run[cpu]))) console.log(line);
  }
}

function printDensity(runs) {
  const ratio = (value) => value.toFixed(2);
  console.log(`The canvas's device pixels to a CSS pixel, at rest, on a ${PIXEL_RATIO}x phone:`);
  console.log(`  the start page                  ${withMedian(runs.map((run) => run.start), ratio)}`);
  console.log(`  the level grid                  ${withMedian(runs.map((run) => run.grid), ratio)}`);
}

function printText(runs) {
  const pixels = (value) => (Number.isNaN(value) ? "no stem found" : `${value.toFixed(2)} px`);
  console.log(`Text edges at ${PIXEL_RATIO}x, "Play" on the start page: 10 % to 90 %, in device pixels (stem edges measured)`);
  for (const [name, key] of [["the game's canvas", "canvas"], ["HTML, the same font", "html"]]) {
    const found = runs.map((run) => run[key].edges).join(", ");
    console.log(`  ${name.padEnd(32)}${withMedian(runs.map((run) => run[key].rise), pixels)} (${found})`);
  }
}

function printMemory({ before, afterAll, afterMore }) {
  const line = (name, figures) =>
    console.log(`  ${name.padEnd(30)} script ${mb(figures.script)} · program ${mb(figures.program)} · renderer ${mb(figures.process)}`);
  console.log("Memory, after a garbage collection:");
  line("at the start page", before);
  line("after all hundred levels", afterAll);
  line("after a hundred more openings", afterMore);
}

/** What can be measured alone, by name, in the order measured and printed in. */
const PARTS = {
  visit: {
    measure: async (browser, site) => ({ ...(await firstVisit(browser, site.origin)), play: await playAnswers(browser, site.origin) }),
    print: printVisits,
  },
  offline: {
    measure: async (browser, site) => ({ sameTab: await offlineVisit(browser, site), newTab: await offlineNewTab(browser, site) }),
    print: printOffline,
  },
  stall: { measure: stalledStart, print: printStall },
  frames: {
    measure: async (browser, site) => ({ 1: await animations(browser, site.origin, 1), [SLOW_CPU]: await animations(browser, site.origin, SLOW_CPU) }),
    print: printFrames,
  },
  taps: {
    measure: async (browser, site) => ({ 1: await shellTour(browser, site.origin, 1), [SLOW_CPU]: await shellTour(browser, site.origin, SLOW_CPU) }),
    print: printTaps,
  },
  density: { measure: (browser, site) => densityAtRest(browser, site.origin), print: printDensity },
  text: { measure: (browser, site) => textEdges(browser, site.origin), print: printText },
};
/** Other names for parts: the dialogs are measured with the taps that open them. */
const ALIASES = { dialogs: "taps" };

function chosenParts(options) {
  if (options["frames-only"]) return ["frames"];
  const all = [...Object.keys(PARTS), "memory"];
  const chosen = options.only ? options.only.split(",").map((name) => ALIASES[name.trim()] ?? name.trim()) : all;
  const unknown = chosen.filter((name) => !all.includes(name));
  if (unknown.length > 0) throw new Error(`no part named ${unknown.join(", ")}; the parts are ${all.join(", ")}, dialogs`);
  return all.filter((name) => chosen.includes(name) && !(name === "memory" && options["skip-memory"]));
}

async function main() {
  const { values: options } = parseArgs({
    options: { runs: { type: "string", default: "3" }, only: { type: "string" }, "skip-memory": { type: "boolean" }, "frames-only": { type: "boolean" } },
  });
  const runs = Number(options.runs);
  const parts = chosenParts(options);
  const site = await serveSite();
  const executablePath = execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  const browser = await chromium.launch({ executablePath, args: ["--disable-gpu"] });
  try {
    const measured = Object.fromEntries(parts.map((name) => [name, []]));
    for (let run = 0; run < runs; run++) {
      for (const name of parts.filter((part) => part !== "memory")) {
        process.stderr.write(`run ${run + 1} of ${runs}: ${name}\n`);
        measured[name].push(await PARTS[name].measure(browser, site));
      }
    }
    if (runs > 0) for (const name of parts.filter((part) => part !== "memory")) PARTS[name].print(measured[name]);
    if (parts.includes("memory")) printMemory(await memory(browser, site.origin));
  } finally {
    await browser.close();
    site.server.close();
  }
}

if (import.meta.url === `file://${process.argv[1]}`) await main();
