// The page's picture store on its own, without a browser.

import assert from "node:assert/strict";
import { test } from "node:test";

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
