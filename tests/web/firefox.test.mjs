// The game in a second engine: Firefox ESR, driven over WebDriver BiDi.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { once } from "node:events";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createInterface } from "node:readline";
import { test } from "node:test";
import puppeteer from "puppeteer-core";

import { Phone, SNUG, startSite, wait, winFirstLevel } from "./phone.mjs";

/** Touch actions reach the page as pointer events of the kind touch, as a finger's would. */
class FirefoxPhone extends Phone {
  #fingers = [];

  static async open(browser, origin) {
    const phone = new FirefoxPhone();
    phone.page = await browser.newPage();
    await phone.fit({ ...SNUG, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    phone.listen(origin);
    await phone.load(origin);
    return phone;
  }

  /**
   * Firefox 140 knows no screen orientation override, which puppeteer-core sends with every
   * viewport. The game never reads the screen's orientation, so the test goes on without one, as
   * puppeteer-core itself goes on without a touch override where there is none. The size may still
   * be on its way when that error comes, and the taps need it.
   */
  async fit(viewport) {
    await this.page.setViewport(viewport).catch((error) => {
      if (!/unknown command emulation\.setScreenOrientationOverride/.test(error.message)) throw error;
    });
    const { width, height, deviceScaleFactor } = viewport;
    await this.page.waitForFunction(
      (...size) => [innerWidth, innerHeight, devicePixelRatio].join() === size.join(),
      {},
      width,
      height,
      deviceScaleFactor,
    );
  }

  async touch(type, ...points) {
    const at = (point) => {
      const [x, y] = this.onRoot(point);
      return [this.left + x * this.scale, this.top + y * this.scale];
    };
    const { touchscreen } = this.page;
    if (type === "touchStart") this.#fingers.push(await touchscreen.touchStart(...at(points.at(-1))));
    if (type === "touchMove") for (const [finger, point] of points.entries()) await this.#fingers[finger].move(...at(point));
    if (type === "touchEnd") for (const finger of this.#fingers.splice(points.length)) await finger.end();
    await wait(0.04);
  }
}

/**
 * `errors` gathers the page's errors from the browser's own log, which alone hears of a promise
 * that is rejected as its page goes away. The browser's own scripts log there too, from addresses
 * of their own.
 */
async function launchFirefox(home) {
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: execFileSync("sh", ["-c", "command -v firefox-esr || command -v firefox"], { encoding: "utf8" }).trim(),
    headless: true,
    // A home and a profile of its own, which it may write to even when the tests run as root.
    userDataDir: join(home, "profile"),
    env: { ...process.env, HOME: home },
  });
  const lines = createInterface({ input: browser.process().stderr });
  const errors = [];
  lines.on("line", (line) => {
    if (line.startsWith("JavaScript error:") && !/^JavaScript error: (resource|chrome):/.test(line)) errors.push(line);
  });
  const close = () => Promise.all([once(lines, "close"), browser.close()]);
  return { browser, errors, close };
}

test("Firefox plays level 1 by touch, and starts again with the host gone", async () => {
  const site = await startSite();
  const home = await mkdtemp(join(tmpdir(), "firefox-"));
  const firefox = await launchFirefox(home);
  try {
    const phone = await FirefoxPhone.open(firefox.browser, site.origin);
    await winFirstLevel(phone);
    await phone.page.evaluate(() => navigator.serviceWorker.ready);
    site.serve(null);
    await phone.load();
    assert.ok(phone.log.some((line) => line.includes('{"index":1,"state":2')));
    assert.deepEqual(phone.faults, []);
  } finally {
    await firefox.close();
    site.close();
    await rm(home, { recursive: true, force: true });
  }
  assert.deepEqual(firefox.errors, []);
});
