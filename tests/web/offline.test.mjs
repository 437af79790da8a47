import assert from "node:assert/strict";
import { appendFile, cp, mkdtemp, readFile, readdir, rename, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import { BUILD, Phone, openProfile, startSiteAndBrowser, wait, winFirstLevel, withPhone } from "./phone.mjs";

const SITE = new URL("site/", BUILD);
let site;
let scratch;
before(async () => {
  site = await startSiteAndBrowser();
  scratch = await mkdtemp(join(tmpdir(), "offline-"));
});
after(async () => {
  await site.stop();
  await rm(scratch, { recursive: true, force: true });
});

const foundProgress = (phone) => phone.log.some((line) => line.includes('{"index":1,"state":2'));

/** The names of the caches, once they are as `expected` says. */
async function cachesOnceThey(phone, expected) {
  for (let tries = 0; ; tries++) {
    const names = await phone.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      return caches.keys();
    });
    if (expected(names) || tries > 100) return names;
    await wait(0.2);
  }
}

const folderOf = async (root) => (await readdir(root)).find((name) => name.startsWith("game-"));
const folderRunning = (phone) => phone.page.evaluate(() => new URL(document.querySelector("script[src]").src).pathname);

/** A copy of the built site with one file changed, and so in another folder. */
async function makeNextVersion() {
  const root = join(scratch, "next");
  await cp(SITE, root, { recursive: true });
  const old = await folderOf(root);
  const folder = old.replace("game-", "game-next");
  await appendFile(join(root, old, "style.css"), "\n/* next */\n");
  await rename(join(root, old), join(root, folder));
  for (const name of ["index.html", "sw.js"]) {
    const text = await readFile(join(root, name), "utf8");
    await writeFile(join(root, name), text.replaceAll(old, folder));
  }
  return { url: pathToFileURL(`${root}/`), folder };
}

/** The browser's own checks for a new worker bypass the page's emulated network, so the host goes too. */
async function goOffline(phone) {
  await phone.page.context().setOffline(true);
  site.serve(null);
}

test("after one visit, the game starts with no network and finds its progress", async () => {
  try {
    await withPhone(site, {}, async (phone) => {
      await winFirstLevel(phone);
      assert.equal((await cachesOnceThey(phone, (names) => names.length === 1)).length, 1);
      await goOffline(phone);
      await phone.load();
      assert.ok(foundProgress(phone));
    });
  } finally {
    site.serve(SITE);
  }
});

test("after one visit, a host that takes the requests and never answers still gives the game at once", async () => {
  try {
    await withPhone(site, {}, async (phone) => {
      await winFirstLevel(phone);
      await cachesOnceThey(phone, (names) => names.length === 1);
      site.stall();
      // Within the page's load and the main screen's waits, a few seconds each; a page that waits
      // on the network waits for ever.
      await phone.load();
      assert.ok(foundProgress(phone));
    });
  } finally {
    site.serve(SITE);
  }
});

test("the browser finds nothing that stops it installing the game, in either language", async () => {
  for (const [locale, name] of [["en-GB", "Think Sideways"], ["zh-CN", "歪点子"]]) {
    const context = await openProfile(await mkdtemp(join(scratch, "profile-")), locale);
    try {
      const phone = await Phone.open(site, { context });
      const { installabilityErrors } = await phone.devtools.send("Page.getInstallabilityErrors");
      assert.deepEqual(installabilityErrors, []);
      const { manifest } = await phone.devtools.send("Page.getAppManifest");
      assert.equal(manifest.name, name);
      assert.deepEqual(phone.faults, []);
    } finally {
      await context.close();
    }
  }
});

test("a new version replaces the old one at a later visit, and the progress stays", async () => {
  const next = await makeNextVersion();
  const old = await folderOf(SITE);
  try {
    await withPhone(site, {}, async (phone) => {
      await winFirstLevel(phone);
      assert.ok((await cachesOnceThey(phone, (names) => names.length === 1))[0].includes(old));

      // The visit that finds the new version plays the one that it has whole, whose folder the
      // host no longer has, while the new one comes in the background.
      site.serve(next.url);
      await phone.load();
      assert.equal(await folderRunning(phone), `/${old}/main.js`);
      const names = await cachesOnceThey(phone, (names) => names.length === 1 && names[0].includes(next.folder));
      assert.equal(names.length, 1);
      assert.ok(names[0].includes(next.folder));

      await phone.load();
      assert.equal(await folderRunning(phone), `/${next.folder}/main.js`);
      assert.ok(foundProgress(phone));

      // What the new version kept is enough to start it.
      await goOffline(phone);
      await phone.load();
      assert.equal(await folderRunning(phone), `/${next.folder}/main.js`);
      assert.ok(foundProgress(phone));
    });
  } finally {
    site.serve(SITE);
  }
});
