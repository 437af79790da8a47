import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { FIRST_CELL, START_BUTTON, startSiteAndBrowser, wait, withPhone } from "./phone.mjs";

const SKIP = [580, 1200, "bottom"];
const BACK = [65, 57];
const GIFTS = [144, 1100, "bottom"];
const MORE_GAMES = [576, 1100, "bottom"];
/** A current phone's shape, which the root fills. */
const TALL = { width: 390, height: 844 };
/** Taller than the tallest root, so that there are margins above and below it. */
const TALLER = { width: 320, height: 844 };

let site;
before(async () => (site = await startSiteAndBrowser()));
after(() => site.stop());

/** The canvas's pixels at `points`, given as shares of its width and height, as [r, g, b]. */
const colorsAt = (phone, points) =>
  phone.page.evaluate((points) => {
    const canvas = document.getElementById("canvas");
    const context = canvas.getContext("2d");
    return points.map(([x, y]) => {
      const pixel = [Math.min(canvas.width - 1, Math.floor(x * canvas.width)), Math.min(canvas.height - 1, Math.floor(y * canvas.height))];
      return [...context.getImageData(...pixel, 1, 1).data.slice(0, 3)];
    });
  }, points);

/** The canvas's rows at the top and bottom of the page, and the root's own rows at its edges. */
async function edges(phone) {
  const rootTop = phone.top / TALLER.height;
  const rootBottom = (phone.top + phone.root.height * phone.scale) / TALLER.height;
  const [pageTop, ownTop, ownBottom, pageBottom] = await colorsAt(phone, [
    [0.5, 0],
    [0.5, rootTop + 0.002],
    [0.5, rootBottom - 0.002],
    [0.5, 0.999],
  ]);
  return { pageTop, ownTop, ownBottom, pageBottom };
}

const brightness = ([red, green, blue]) => red + green + blue;

test("the page around the game takes the colours at its edges, and a dialog darkens it too", () =>
  withPhone(site, { viewport: TALLER }, async (phone) => {
    await wait(1);
    const start = await edges(phone);
    await phone.tap(START_BUTTON);
    await wait(1);
    await phone.tap(FIRST_CELL);
    await phone.until("analytics: level started 1");
    await wait(1);
    const level = await edges(phone);
    await phone.tap(SKIP);
    await wait(1.5);
    const dialog = await edges(phone);

    for (const shown of [start, level, dialog]) {
      assert.deepEqual(shown.pageTop, shown.ownTop);
      assert.deepEqual(shown.pageBottom, shown.ownBottom);
    }
    assert.ok(brightness(dialog.pageTop) < brightness(level.pageTop) - 60, `${dialog.pageTop} ${level.pageTop}`);
    assert.ok(brightness(dialog.pageBottom) < brightness(level.pageBottom) - 60);
  }));

test("the band beneath a list takes the page's own colour", () =>
  withPhone(site, { viewport: TALLER }, async (phone) => {
    await wait(1);
    await phone.tap(GIFTS);
    await wait(1);
    // The list's rows reach the bottom, but not the sides.
    const [pageBottom, besideList] = await colorsAt(phone, [
      [0.5, 0.999],
      [0.01, (phone.top + phone.root.height * phone.scale) / TALLER.height - 0.002],
    ]);
    assert.deepEqual(pageBottom, besideList);
  }));

/** Wider than the root, so that there are bands beside it: a tablet, and a desktop window. */
const WIDE = [
  { viewport: { width: 768, height: 1024 }, pixelRatio: 2, isMobile: true },
  { viewport: { width: 1280, height: 720 }, pixelRatio: 1, isMobile: false },
];

/**
 * Once asked (`window.slide.wanted`), holds the game's frames as soon as a page is halfway through
 * a slide, so that the screen stays so until `window.slide.release()`. `window.slide.offset` is
 * then how far the page is from its place, in CSS pixels. `rootWidth` is the root's, in them too.
 */
function holdMidSlide(rootWidth) {
  const request = window.requestAnimationFrame.bind(window);
  const held = [];
  const offsetMidway = () => {
    for (const layer of document.querySelectorAll("#glass .layer")) {
      if (layer.style.visibility === "hidden") continue;
      const [x, y] = (layer.firstChild.style.transform.match(/-?[\d.]+/g) ?? []).map(Number);
      const share = Math.max(Math.abs(x), Math.abs(y)) / rootWidth;
      if (share > 0.3 && share < 0.7) return [x, y];
    }
    return null;
  };
  window.slide = {
    wanted: false,
    offset: null,
    release() {
      [this.wanted, this.offset] = [false, null];
      for (const callback of held.splice(0)) request(callback);
    },
  };
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      if (window.slide.offset) return held.push(callback);
      callback(time);
      if (window.slide.wanted) window.slide.offset = offsetMidway();
    });
}

/**
 * The colours of a screenshot (a PNG in base64) down each of `columns`, every other row, as lists
 * of [r, g, b].
 */
async function columnsOf([png, columns]) {
  const bytes = Uint8Array.from(atob(png), (character) => character.charCodeAt(0));
  const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
  const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d");
  context.drawImage(bitmap, 0, 0);
  return columns.map((x) => {
    const { data } = context.getImageData(x, 0, 1, bitmap.height);
    return Array.from({ length: Math.floor(bitmap.height / 2) }, (_, row) => [...data.slice(8 * row, 8 * row + 3)]);
  });
}

/** The share of the rows of `a`, from `from` to `to`, whose colours are those of `b` `shift` rows up. */
function alike(a, b, [from, to] = [0, a.length], shift = 0) {
  let count = 0;
  for (let row = Math.max(0, from); row < Math.min(a.length, to); row++) {
    const other = b[row - shift];
    if (other && a[row].every((value, channel) => Math.abs(value - other[channel]) <= 40)) count++;
  }
  return count / Math.max(1, Math.min(a.length, to) - Math.max(0, from));
}

for (const { viewport, pixelRatio, isMobile } of WIDE) {
  test(`at ${viewport.width}x${viewport.height}, while a page slides, each band goes on from the page at its side of the root`, async () => {
    const context = await site.browser.newContext({ viewport, deviceScaleFactor: pixelRatio, isMobile, hasTouch: true, locale: "en-GB" });
    const rootWidth = 720 * Math.min(viewport.width / 720, viewport.height / 1280);
    await withPhone(site, { viewport, context, beforeLoad: (page) => page.addInitScript(holdMidSlide, rootWidth) }, async (phone) => {
      // Down the middle of each band, in the screenshot's pixels.
      const middles = [phone.left / 2, viewport.width - phone.left / 2].map((x) => Math.floor(x * pixelRatio));
      const bands = async () => {
        const png = (await phone.page.screenshot()).toString("base64");
        const [left, right] = await phone.page.evaluate(columnsOf, [png, middles]);
        return { left, right };
      };
      /** The bands halfway through the slide that a tap at `point` starts, and the page's offset then in rows. */
      const midSlide = async (point) => {
        await phone.page.evaluate(() => (window.slide.wanted = true));
        await phone.tap(point);
        const offset = await phone.page.waitForFunction(() => window.slide.offset, undefined, { polling: 50, timeout: 3000 });
        const [, y] = await offset.jsonValue();
        const shown = await bands();
        await phone.page.evaluate(() => window.slide.release());
        await wait(1);
        return { ...shown, rows: Math.round((y * pixelRatio) / 2) };
      };
      await wait(1);
      const start = await bands();
      // The grid comes in from the right over the start page, and goes back out that way.
      const goingIn = await midSlide(START_BUTTON);
      const grid = await bands();
      const goingOut = await midSlide(BACK);
      assert.ok(alike(start.left, grid.left) < 0.8, "the two pages' bands are alike");
      for (const [name, shown] of Object.entries({ goingIn, goingOut })) {
        assert.ok(alike(shown.left, start.left) > 0.95, `${name}: the left band is not the start page's`);
        assert.ok(alike(shown.right, grid.right) > 0.95, `${name}: the right band is not the grid's`);
      }
      // The more games page comes up from below: the bands beside it go up with it.
      const risingUp = await midSlide(MORE_GAMES);
      const moreGames = await bands();
      const pageTop = Math.round(phone.top * pixelRatio / 2 + risingUp.rows);
      for (const side of ["left", "right"]) {
        assert.ok(alike(start[side], moreGames[side]) < 0.8, `${side}: the two pages' bands are alike`);
        assert.ok(alike(risingUp[side], start[side], [0, pageTop - 2]) > 0.95, `${side}: above the page that rises, not the start page's band`);
        assert.ok(alike(risingUp[side], moreGames[side], [pageTop + 2, Infinity], risingUp.rows) > 0.95, `${side}: not the band of the page that rises`);
      }
    });
  });
}

/** Counts, in every display frame once the cover is gone, the canvas's corners and middle that are black. */
function watchForBlack() {
  window.blackFrames = [];
  window.watchedFrames = 0;
  const places = [[0, 0], [1, 0], [0.5, 0.5], [0, 1], [1, 1]];
  const look = () => {
    if (document.body?.className === "playing") {
      const canvas = document.getElementById("canvas");
      const context = canvas.getContext("2d");
      const black = places.filter(([x, y]) => {
        const [red, green, blue] = context.getImageData(Math.min(canvas.width - 1, x * canvas.width), Math.min(canvas.height - 1, y * canvas.height), 1, 1).data;
        return red + green + blue === 0;
      });
      window.watchedFrames++;
      if (black.length > 0) window.blackFrames.push(black);
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

test("no frame shows an unpainted canvas, from the cover's going through a turn of the page", () =>
  withPhone(site, { viewport: TALL, beforeLoad: (page) => page.addInitScript(watchForBlack) }, async (phone) => {
    await phone.page.setViewportSize({ width: TALL.height, height: TALL.width });
    await wait(1);
    await phone.page.setViewportSize(TALL);
    await phone.tap(START_BUTTON);
    await wait(1.5);
    const { blackFrames, watchedFrames } = await phone.page.evaluate(() => ({ blackFrames: window.blackFrames, watchedFrames: window.watchedFrames }));
    assert.ok(watchedFrames > 30);
    assert.deepEqual(blackFrames, []);
  }));

test("a page slides on a layer of its own, which is hidden once the page is at rest and kept for the next slide", () =>
  withPhone(site, { viewport: TALL }, async (phone) => {
    await wait(1);
    // Whether each layer, above the game's canvas, is shown.
    const layers = () => [...document.querySelectorAll("#glass .layer canvas")].map((canvas) => canvas.parentElement.style.visibility !== "hidden");
    const isSliding = `(${layers})().includes(true)`;
    await phone.tap(START_BUTTON);
    await phone.page.waitForFunction(isSliding, undefined, { polling: "raf", timeout: 2000 });
    await wait(1);
    const kept = await phone.page.evaluate(layers);
    assert.ok(kept.length > 0 && !kept.includes(true), JSON.stringify(kept));
    await phone.tap(BACK);
    await phone.page.waitForFunction(isSliding, undefined, { polling: "raf", timeout: 2000 });
    await wait(1);
    await phone.tap(START_BUTTON);
    await wait(1);
    assert.deepEqual(await phone.page.evaluate(layers), kept);
  }));

/**
 * Small copies of the game's canvas (the first) and of each layer above it, as lists of [r, g, b],
 * each pixel blended with the three above and to the left, with its alpha.
 */
const thumbnails = () =>
  [document.getElementById("canvas"), ...document.querySelectorAll("#glass .layer canvas")].map((canvas) => {
    const context = new OffscreenCanvas(36, 64).getContext("2d");
    context.drawImage(canvas, 0, 0, 36, 64);
    const data = context.getImageData(0, 0, 36, 64).data;
    return Array.from({ length: 36 * 64 }, (_, pixel) => [...data.slice(4 * pixel, 4 * pixel + 4)]);
  });

/** The mean difference of two thumbnails over the rows that show the root, in levels of 255. */
function difference(a, b, rows) {
  let sum = 0;
  let count = 0;
  for (let row = rows[0]; row < rows[1]; row++) {
    for (let column = 0; column < 36; column++) {
      const [first, second] = [a[row * 36 + column], b[row * 36 + column]];
      for (let channel = 0; channel < 3; channel++) sum += Math.abs(first[channel] - second[channel]);
      count += 3;
    }
  }
  return sum / count;
}

test("the pages that a tap may slide in are painted while the screen stands still, as each will rest", () =>
  withPhone(site, { viewport: TALL }, async (phone) => {
    await wait(1.5);
    const [startPage, ...ahead] = await phone.page.evaluate(thumbnails);
    // Counts the bitmaps that layers are given from here on.
    await phone.page.evaluate(() => {
      window.handedBitmaps = 0;
      const prototype = ImageBitmapRenderingContext.prototype;
      const hand = prototype.transferFromImageBitmap;
      prototype.transferFromImageBitmap = function (bitmap) {
        window.handedBitmaps++;
        return hand.call(this, bitmap);
      };
    });
    await phone.tap(START_BUTTON);
    await wait(1);
    const [grid, ...layers] = await phone.page.evaluate(thumbnails);
    assert.equal(await phone.page.evaluate(() => window.handedBitmaps), 0);
    assert.equal(layers.length, ahead.length);
    // The root's rows, away from its edges.
    const rows = [Math.ceil((64 * (phone.top + 40)) / TALL.height), Math.floor((64 * (TALL.height - phone.top - 40)) / TALL.height)];
    const differences = ahead.map((layer) => difference(layer, grid, rows));
    assert.ok(Math.min(...differences) < 4, `${differences}`);
    assert.ok(difference(startPage, grid, rows) > 20);
  }));

/**
 * How many of the pixels of `canvas` (a selector) painting the whole screen anew, as after a lost
 * canvas, changes. Antialiasing comes out a shade differently where a repainted part ends, so only
 * a clear change counts, and a few lone pixels are let pass: what is left behind shows as a patch.
 */
async function repaintedWhole(phone, canvas) {
  const pixels = (selector) => {
    const canvas = document.querySelector(selector);
    return canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
  };
  await phone.page.evaluate(([pixels, canvas]) => {
    window.painted = eval(pixels)(canvas);
    document.getElementById("canvas").dispatchEvent(new Event("contextrestored"));
  }, [`(${pixels})`, canvas]);
  await wait(1);
  return phone.page.evaluate(([pixels, canvas]) => {
    const whole = eval(pixels)(canvas);
    let changed = 0;
    for (let index = 0; index < whole.length; index += 4) {
      for (let channel = 0; channel < 3; channel++) {
        if (Math.abs(whole[index + channel] - window.painted[index + channel]) > 40) {
          changed++;
          break;
        }
      }
    }
    return changed;
  }, [`(${pixels})`, canvas]);
}

// On a screen of three pixels to the point, what stands still is shown on a finer canvas of its own.
for (const { pixelRatio, canvas } of [{ pixelRatio: 2, canvas: "#canvas" }, { pixelRatio: 3, canvas: "canvas.fine" }]) {
  test(`painting only what changed leaves the same picture as painting the whole screen, at ${pixelRatio} pixels to the point`, () =>
    withPhone(site, { viewport: TALL, pixelRatio }, async (phone) => {
      const differences = {};
      // What stands still is shown at the screen's density, though maybe not the moment it stops.
      const isSharp = ([canvas, width]) => {
        const shown = document.querySelector(canvas);
        return shown.style.visibility !== "hidden" && shown.width === width;
      };
      const check = async (name) => {
        await phone.page.waitForFunction(isSharp, [canvas, TALL.width * pixelRatio], { timeout: 5000 }).catch(() => assert.fail(`${name} is not sharp`));
        differences[name] = await repaintedWhole(phone, canvas);
      };
      await wait(1);
      await check("start");
      await phone.tap(START_BUTTON);
      await wait(1);
      await check("levels");
      await phone.drag([360, 1000, "middle"], [360, 600, "middle"]);
      await wait(1);
      await check("scrolled");
      await phone.drag([360, 600, "middle"], [360, 1100, "middle"]);
      await wait(1);
      await phone.tap(FIRST_CELL);
      await phone.until("analytics: level started 1");
      await wait(1);
      await phone.drag([250, 950, "middle"], [250, 700, "middle"]);
      await phone.tap([282, 892, "middle"]);
      await phone.until("analytics: level finished 1");
      await wait(2);
      await check("won");
      assert.ok(Object.values(differences).every((count) => count <= 20), JSON.stringify(differences));
    }));
}
