// Chromium dressed as a phone, showing the built site. Points are in the game's root coordinates.

import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { once } from "node:events";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { extname } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { chromium } from "playwright-core";

export const BUILD = new URL("../../build/web/", import.meta.url);
const TYPES = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};
const DESIGN = { width: 720, height: 1280 };
const TALLEST_ROOT = 1800;
/** The root just fills it. */
export const SNUG = { width: DESIGN.width / 2, height: DESIGN.height / 2 };

/** The root on a page of this size, as the game lays it out: as wide as the design, and on a taller page as tall as its shape, within a limit. */
export function rootOn({ width, height }) {
  const shaped = Math.ceil((height * DESIGN.width) / width - 0.01);
  const root = { width: DESIGN.width, height: Math.min(Math.max(shaped, DESIGN.height), TALLEST_ROOT) };
  return { ...root, hasTheScreensShape: root.height === shaped };
}

/**
 * Where the root lies on a page of this size, as the game puts it: fitted and centred, or, if it has
 * the page's shape, across its width from the top, reaching past the bottom by a sliver at most.
 */
export function placeRoot(viewport) {
  const root = rootOn(viewport);
  const fitted = Math.min(viewport.width / root.width, viewport.height / root.height);
  const scale = root.hasTheScreensShape ? viewport.width / root.width : fitted;
  const left = (viewport.width - root.width * scale) / 2;
  const top = root.hasTheScreensShape ? 0 : (viewport.height - root.height * scale) / 2;
  return { root, scale, left, top };
}

/** How far down a point that keeps its distance to the top, the middle or the bottom edge moves, as a share of the root's growth. */
const SHARE_OF_GROWTH = { top: 0, middle: 0.5, bottom: 1 };

/** A point of the design's screen, `[x, y, keeps]`, where it is on `root`: it keeps its distance to the top (the default), the middle or the bottom. */
export const onRoot = ([x, y, keeps = "top"], root) => [x, y + (root.height - DESIGN.height) * SHARE_OF_GROWTH[keeps]];
const GRAVITY = 9.81;

export const wait = (seconds) => sleep(1000 * seconds);

const chromiumPath = () => execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
const chromiumOptions = () => ({ executablePath: chromiumPath(), args: ["--disable-gpu"] });

const phoneOptions = (locale, viewport = SNUG, pixelRatio = 2) => ({
  viewport,
  deviceScaleFactor: pixelRatio,
  isMobile: true,
  hasTouch: true,
  locale,
});

/**
 * `serve(folder)` puts another site in the place of the built one, or with null, none: the host is
 * unreachable. `stall()` leaves every request unanswered, as a weak signal does, until the next `serve`.
 */
export async function startSite() {
  let root = new URL("site/", BUILD);
  let stalled = false;
  const unanswered = new Set();
  const server = createServer(async ({ url }, response) => {
    if (stalled) return unanswered.add(response);
    if (!root) return response.destroy();
    const path = url === "/" ? "/index.html" : url;
    const body = await readFile(new URL(`.${path}`, root)).catch(() => null);
    response.writeHead(body ? 200 : 404, { "content-type": TYPES[extname(path)] ?? "application/octet-stream" });
    response.end(body);
  });
  await new Promise((listening) => server.listen(0, "127.0.0.1", listening));
  const serve = (folder) => {
    stalled = false;
    for (const response of unanswered) response.destroy();
    unanswered.clear();
    root = folder;
  };
  const stall = () => (stalled = true);
  return { origin: `http://127.0.0.1:${server.address().port}`, serve, stall, close: () => server.close() };
}

export async function startSiteAndBrowser() {
  const { origin, serve, stall, close } = await startSite();
  const browser = await chromium.launch(chromiumOptions());
  const stop = () => browser.close().then(close);
  return { browser, origin, stop, serve, stall };
}

/** A browser of its own that keeps its profile in `folder`: the contexts of `browser` are private ones. */
export const openProfile = (folder, locale = "en-GB") =>
  chromium.launchPersistentContext(folder, { ...chromiumOptions(), ...phoneOptions(locale) });

/**
 * A browser on the profile in `folder` that can be killed as the system kills one: `kill()` sends
 * SIGKILL to its whole process group. Its pages are dressed as a phone by `Phone.open`.
 */
export async function launchKillable(folder) {
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--remote-debugging-port=0", `--user-data-dir=${folder}`];
  if (process.getuid() === 0) args.push("--no-sandbox");
  const child = spawn(chromiumPath(), [...args, "about:blank"], { detached: true, stdio: ["ignore", "ignore", "pipe"] });
  let output = "";
  child.stderr.setEncoding("utf8");
  for await (const chunk of child.stderr) {
    output += chunk;
    const address = /DevTools listening on (ws:\S+)/.exec(output)?.[1];
    if (!address) continue;
    child.stderr.resume();
    const browser = await chromium.connectOverCDP(address);
    const exited = once(child, "exit");
    const kill = () => {
      if (child.exitCode === null && child.signalCode === null) process.kill(-child.pid, "SIGKILL");
      return exited;
    };
    return { context: browser.contexts()[0], kill };
  }
  throw new Error(`chromium did not start: ${output}`);
}

export class Phone {
  log = [];
  /** Console errors, and requests to other hosts. */
  faults = [];

  constructor(viewport = SNUG) {
    // The root is fitted to the page and centred in it.
    Object.assign(this, placeRoot(viewport));
  }

  onRoot(point) {
    return onRoot(point, this.root);
  }

  /** In a new private context, unless given one; `dress` makes its page a phone, as the new one is. */
  static async open(
    { browser, origin },
    { locale = "en-GB", beforeLoad, context, dress = false, viewport = SNUG, pixelRatio = 2 } = {},
  ) {
    const phone = new Phone(viewport);
    context ??= await browser.newContext(phoneOptions(locale, viewport, pixelRatio));
    const page = (phone.page = await context.newPage());
    phone.listen(origin);
    phone.devtools = await context.newCDPSession(page);
    if (dress) await phone.dress(viewport, pixelRatio, locale);
    await phone.devtools.send("Emulation.setSensorOverrideEnabled", { enabled: true, type: "accelerometer" });
    await phone.hold(0, 1);
    await beforeLoad?.(page);
    await phone.load(origin);
    return phone;
  }

  async dress(viewport, pixelRatio, locale) {
    const metrics = { ...viewport, deviceScaleFactor: pixelRatio, mobile: true };
    await this.devtools.send("Emulation.setDeviceMetricsOverride", metrics);
    await this.devtools.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    await this.devtools.send("Emulation.setLocaleOverride", { locale });
  }

  /** Both drivers name these events alike. */
  listen(origin) {
    this.page.on("console", (message) => (message.type() === "error" ? this.faults : this.log).push(message.text()));
    this.page.on("pageerror", (error) => this.faults.push(error.message));
    this.page.on("request", (request) => {
      if (/^http/.test(request.url()) && !request.url().startsWith(origin)) this.faults.push(request.url());
    });
  }

  async load(address = this.page.url()) {
    this.log = [];
    await this.page.goto(address);
    await this.until("host: request_android_loadAD");
    await wait(1);
  }

  async until(line) {
    for (let tries = 0; !this.log.includes(line); tries++) {
      if (tries > 300 || this.faults.length > 0) throw new Error(`no "${line}" ${this.faults}`);
      await wait(0.1);
    }
  }

  /** Which way is up, in units of gravity. */
  hold(x, y) {
    const reading = { xyz: { x: x * GRAVITY, y: y * GRAVITY, z: 0 } };
    return this.devtools.send("Emulation.setSensorOverrideReadings", { type: "accelerometer", reading });
  }

  async shake() {
    for (const y of [3, -1, 3, -1, 1]) await this.hold(0, y).then(() => wait(0.2));
  }

  /** Lists every finger that is down afterwards. */
  async touch(type, ...points) {
    const touchPoints = points.map((point, id) => {
      const [x, y] = this.onRoot(point);
      return { id, x: this.left + x * this.scale, y: this.top + y * this.scale };
    });
    await this.devtools.send("Input.dispatchTouchEvent", { type, touchPoints });
    await wait(0.04);
  }

  async tap(point, seconds = 0) {
    await this.touch("touchStart", point);
    await wait(seconds);
    await this.touch("touchEnd");
  }

  /** The finger rests before it lifts, so nothing glides on. */
  async drag(from, to) {
    const [[x, y], [toX, toY]] = [this.onRoot(from), this.onRoot(to)];
    await this.touch("touchStart", [x, y]);
    for (const share of [0.25, 0.5, 0.75, 1]) {
      await this.touch("touchMove", [x + (toX - x) * share, y + (toY - y) * share]);
    }
    await wait(0.25);
    await this.touch("touchEnd");
  }

  async spread(point, steps) {
    const [x, y] = this.onRoot(point);
    await this.touch("touchStart", [x - 20, y], [x + 20, y]);
    for (let step = 1; step <= steps; step++) await this.touch("touchMove", [x - 20, y], [x + 20 + 30 * step, y]);
    await this.touch("touchEnd");
  }
}

export const START_BUTTON = [360, 860, "middle"];
export const FIRST_CELL = [110, 330];
export const SECOND_CELL = [276, 330];

/** Plays on a phone of its own, and checks that nothing went wrong on the page. */
export async function withPhone(site, options, play) {
  const phone = await Phone.open(site, options);
  try {
    await play(phone);
    assert.deepEqual(phone.faults, []);
  } finally {
    await phone.page.context().close();
  }
}

/** From the start page, opens the level in the grid's first cell, or in `cell`. */
export async function openFirstCell(phone, level, cell = FIRST_CELL) {
  await phone.tap(START_BUTTON);
  await wait(1);
  await phone.tap(cell);
  await phone.until(`analytics: level started ${level}`);
  await wait(0.5);
}

export async function winFirstLevel(phone) {
  await openFirstCell(phone, 1);
  await phone.drag([250, 950], [250, 700]);
  await phone.tap([282, 892]);
  await phone.until("analytics: level finished 1");
}
