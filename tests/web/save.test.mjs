// The progress in the browser, against a browser that is killed and a save that is damaged.

import assert from "node:assert/strict";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";

import {
  Phone,
  SECOND_CELL,
  launchKillable,
  openFirstCell,
  startSiteAndBrowser,
  wait,
  winFirstLevel,
  withPhone,
} from "./phone.mjs";

/** The sign-in page's back, which a returning player's new day opens; nothing on the start page. */
const BACK = [64, 56];
const FIRST_DAY = [85, 318];

/** From a start of the game, opens level 2 from the grid, which only a kept win opens. */
async function openSecondLevel(phone) {
  await phone.tap(BACK);
  await wait(1);
  await openFirstCell(phone, 2, SECOND_CELL);
}

let site;
let scratch;
before(async () => {
  site = await startSiteAndBrowser();
  scratch = await mkdtemp(join(tmpdir(), "save-"));
});
after(async () => {
  await site.stop();
  await rm(scratch, { recursive: true, force: true });
});

test("a win is kept when the whole browser is killed a second later", async () => {
  const profile = await mkdtemp(join(scratch, "profile-"));
  let browser = await launchKillable(profile);
  try {
    const won = await Phone.open(site, { context: browser.context, dress: true });
    await winFirstLevel(won);
    assert.deepEqual(won.faults, []);
    await wait(1);
    await browser.kill();
    browser = await launchKillable(profile);
    const again = await Phone.open(site, { context: browser.context, dress: true });
    await openSecondLevel(again);
    assert.deepEqual(again.faults, []);
  } finally {
    await browser.kill();
  }
});

/** A second tab of the game, left open while `played` wins level 1. */
async function leaveOpenWhileWinning(played, options) {
  const left = await Phone.open(site, { context: played.page.context(), ...options });
  await played.page.bringToFront();
  await winFirstLevel(played);
  await left.page.bringToFront();
  return left;
}

/** The touch that starts the tab again, and what it finds. */
async function touchToReload(left) {
  left.log = [];
  await left.tap(BACK);
  await left.until("host: request_android_loadAD");
  await wait(1);
  assert.ok(left.log.some((line) => line.includes('{"index":1,"state":2')));
  await openSecondLevel(left);
  assert.deepEqual(left.faults, []);
}

test("a tab left open takes up the progress of another at the next touch", () =>
  withPhone(site, {}, async (played) => touchToReload(await leaveOpenWhileWinning(played))));

test("a tab left open that did not hear of the newer progress writes nothing over it", () => {
  const deafen = () => (window.BroadcastChannel = class { postMessage() {} });
  return withPhone(site, {}, async (played) => {
    const left = await leaveOpenWhileWinning(played, { beforeLoad: (page) => page.addInitScript(deafen) });
    // The sign-in page that the new day opened pays a key for a video, and saves this tab's progress.
    await left.tap(FIRST_DAY);
    await left.until("host: request_android_video");
    await wait(2);
    await touchToReload(left);
  });
});

const DAMAGE = '{"Inited":"'.padEnd(4e6, "x");

/** Runs in the page, on the site's origin before the game has run there. */
function damage({ where, text }) {
  if (where === "old key") return localStorage.setItem("think-sideways.save", text);
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open("think-sideways", 1);
    opening.onupgradeneeded = () => {
      opening.result.createObjectStore("progress");
      opening.result.createObjectStore("aside", { autoIncrement: true });
    };
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const transaction = opening.result.transaction(["progress", "aside"], "readwrite");
      transaction.objectStore("progress").put(where === "record" ? { text, stamp: 1 } : 42, "save");
      for (const old of ["old 1", "old 2", "old 3"]) transaction.objectStore("aside").add(old);
      transaction.oncomplete = () => resolve(opening.result.close());
    };
  });
}

/** Runs in the page: the copies set aside, each as its length if it is long. */
function copiesSetAside() {
  return new Promise((resolve) => {
    indexedDB.open("think-sideways").onsuccess = ({ target }) => {
      const reading = target.result.transaction("aside").objectStore("aside").getAll();
      reading.onsuccess = () => resolve(reading.result.map((copy) => (copy.length > 100 ? copy.length : copy)));
    };
  });
}

const NOT_SAVED = "Progress could not be saved; the game goes on without saving.";

for (const [where, aside] of [
  ["old key", [4e6]],
  ["record", ["old 2", "old 3", 4e6]],
  ["record that is not one", ["old 2", "old 3", 42]],
]) {
  test(`a damaged save of the ${where} is set aside, and the game saves on`, () => {
    const beforeLoad = async (page) => {
      // A page of the site's own that is not the game.
      await page.route("**/blank.html", (route) => route.fulfill({ contentType: "text/html", body: "" }));
      await page.goto(`${site.origin}/blank.html`);
      await page.evaluate(damage, { where, text: DAMAGE });
    };
    return withPhone(site, { beforeLoad }, async (phone) => {
      assert.ok(phone.log.includes("The save could not be read; it was set aside."));
      await winFirstLevel(phone);
      assert.ok(!phone.log.includes(NOT_SAVED));
      assert.deepEqual(await phone.page.evaluate(copiesSetAside), aside);
      await phone.load();
      assert.ok(!phone.log.some((line) => line.startsWith("The save could not")));
      assert.equal(await phone.page.evaluate(() => localStorage.length), 0);
      await openSecondLevel(phone);
    });
  });
}
