// The page's picture store on its own, without a browser.

import assert from "node:assert/strict";
import { test } from "node:test";

import { levelPreparer } from "../../src/platform/web/page/ahead.js";
import { Pictures } from "../../src/platform/web/page/pictures.js";
import { nextTask } from "../../src/platform/web/page/tasks.js";

test("a picture whose file has yet to come holds its frame until that file arrives", async () => {
  const assets = {};
  const pictures = new Pictures(assets);
  const early = pictures.get("art/late.svg");
  assert.equal(early.isReady, false);
  assert.equal(pictures.get("art/late.svg").loaded, early.loaded);
  let hasCome = false;
  early.loaded.then(() => (hasCome = true));

  assets["art/other.svg"] = "<svg/>";
  pictures.arrived(["art/other.svg"]);
  await nextTask();
  assert.equal(hasCome, false);

  assets["art/late.svg"] = "<svg/>";
  pictures.arrived(["art/late.svg"]);
  await nextTask();
  assert.equal(hasCome, true);
});

/** Pictures whose rasterising only notes the sizes that it was asked for. */
function withRasterSizes() {
  const sizes = [];
  const makePicture = () => ({ isReady: true, loaded: Promise.resolve(), rasterise: (viewport, pixels) => (sizes.push(pixels.width), { ...pixels }) });
  return { pictures: new Pictures({ "art/item.svg": "<svg/>" }, makePicture), sizes };
}

test("a picture that zooms is rasterised at the size where it rests, and ends sharp wherever it stops", () => {
  const rect = { x: 0, y: 0, width: 100, height: 100 };
  const cases = [
    // Zooming in past its place and back: one bitmap, at rest, from the first frame.
    { scales: [0.1, 0.3, 0.6, 0.9, 1.05, 1.1, 1, 1, 1], rasterised: [100] },
    // Resting smaller than the root's scale would have it: drawn shrunk, then made at its size.
    { scales: [0.1, 0.3, 0.5, 0.5, 0.5], rasterised: [100, 50] },
    // Without a scale to rest at, it is made a size ahead of it as it grows.
    { scales: [0.1, 0.3, 0.6, 1, 1, 1], restScale: 0, rasterised: [10, 45, 90, 100] },
  ];
  for (const { scales, restScale = 1, rasterised } of cases) {
    const { pictures, sizes } = withRasterSizes();
    pictures.get("art/item.svg");
    let isSharp = false;
    let placed = null;
    for (const scale of scales) {
      pictures.startFrame();
      placed = pictures.place("art/item.svg", rect, [scale, 0, 0, scale, 0, 0], { restScale });
      isSharp = pictures.endFrame();
    }
    assert.deepEqual(sizes, rasterised, `at ${scales}`);
    assert.equal(isSharp, true, `at ${scales}`);
    const last = scales.at(-1) * rect.width;
    assert.deepEqual([placed.bitmap.width, placed.bitmap.height], [last, last], `at ${scales}`);
  }
});

test("one picture zooming to two sizes at once is rasterised once for each", () => {
  const { pictures, sizes } = withRasterSizes();
  pictures.get("art/item.svg");
  const rects = [100, 40].map((side) => ({ x: 0, y: 0, width: side, height: side }));
  let placed = [];
  for (const scale of [0.2, 0.5, 0.8, 1, 1, 1]) {
    pictures.startFrame();
    placed = rects.map((rect) => pictures.place("art/item.svg", rect, [scale, 0, 0, scale, 0, 0], { restScale: 1 }));
    pictures.endFrame();
  }
  assert.deepEqual(sizes, [100, 40]);
  assert.deepEqual(placed.map(({ bitmap }) => bitmap.width), [100, 40]);
});

test("preparing lays out each picture that decodes, and one that fails or has yet to come stops none of the others", async () => {
  const laidOut = [];
  const makePicture = (path) => ({
    isReady: false,
    loaded: path.includes("broken") ? Promise.reject(new Error("bad")) : Promise.resolve(),
    layOut: () => laidOut.push(path),
  });
  const paths = ["a.svg", "broken.svg", "b.svg", "tune.ogg", "c.svg"];
  const pictures = new Pictures(Object.fromEntries(paths.map((path) => [path, ""])), makePicture);
  await pictures.prepare([...paths.slice(0, 2), "late.svg", ...paths.slice(2)], () => Promise.resolve());
  assert.deepEqual(laidOut, ["a.svg", "b.svg", "c.svg"]);
});

test("the level likely to come has its own pictures prepared once its bundle is here, and once only", () => {
  const asked = [];
  const pictures = { prepare: (paths) => (asked.push(paths), Promise.resolve()) };
  const assets = { "packages/en/Level10/Level002.json": '{"items":[{"pictures":["common/room"]}]}' };
  const prepare = levelPreparer(assets, pictures, () => Promise.resolve());
  prepare(1);
  assert.deepEqual(asked, []);
  assets["packages/en/Level10/Level001.json"] = '{"items":[{"pictures":["common/room", "level001/lamp"]},{"pictures":["common/room"]}]}';
  prepare(1);
  prepare(1);
  assert.deepEqual(asked, [["art/common/room.svg", "art/level001/lamp.svg"]]);
});
