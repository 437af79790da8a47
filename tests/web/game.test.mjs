import assert from "node:assert/strict";
import { readFileSync, readdirSync, statSync } from "node:fs";
import { after, before, test } from "node:test";
import { gzipSync } from "node:zlib";

import { BUILD, openFirstCell, startSiteAndBrowser, wait, winFirstLevel, withPhone } from "./phone.mjs";


const readJson = (path) => JSON.parse(readFileSync(new URL(path, BUILD)));
const packages = ["UIQuorvex", "Level10"].map((name) => readJson(`assets/packages/en/${name}.json`));
const items = packages.flatMap(({ items, parts }) => [...items, ...parts.flatMap((part) => readJson(`assets/${part.file}`).items)]);

/** For each kind of input, a level and its solution. `at` gives where a child starts. */
const SOLUTIONS = {
  tap: [7, async (phone, at) => {
    for (let count = 0; count < 18; count++) await phone.tap(at("n1"));
    await phone.tap(at("n4"));
  }],
  drag: [3, async (phone, at) => {
    for (const animal of ["n0", "n1", "n2"]) await phone.drag(at(animal), at("n4"));
    await phone.tap(at("n4"));
  }],
  "long press": [11, async (phone, at) => {
    await phone.tap(at("n0"), 2.5);
    await phone.tap([234, 718]);
  }],
  swipe: [5, async (phone, at) => {
    const [x, y] = at("n0");
    for (let count = 0; count < 3; count++) await phone.drag([x, y], [x + 140, y]);
    await wait(1);
    await phone.tap([438, 592]);
  }],
  "two fingers": [6, async (phone, at) => {
    await phone.touch("touchStart", at("n4"));
    await phone.touch("touchStart", at("n4"), at("n1"));
    await phone.touch("touchEnd");
  }],
  turn: [29, (phone) => phone.hold(0, -1)],
  typing: [73, async (phone, at) => {
    await phone.tap(at("n2"));
    await phone.page.keyboard.type("0");
    await phone.tap(at("n6"));
  }],
  scrolling: [86, async (phone, at) => {
    await phone.drag(at("n1"), at("n7"));
    await wait(1);
    await phone.drag([360, 1080], [360, 80]);
    await phone.tap([at("n6")[0], at("n6")[1] - 1000]);
  }],
  pinch: [18, async (phone, at) => {
    await phone.spread(at("n1"), 8);
    await phone.tap(at("n1"));
    await phone.drag(at("n0"), at("n1"));
  }],
  shake: [17, async (phone, at) => {
    await phone.shake();
    await wait(1.5);
    await phone.tap(at("n4"));
  }],
};

let site;
before(async () => (site = await startSiteAndBrowser()));
after(() => site.stop());

/** Serves the game with every level open, and `level` in the grid's first cell. */
const startingWith = (level) => (page) =>
  page.route("**/bundles/en/start.json", async (route) => {
    const assets = await (await route.fetch()).json();
    const order = JSON.parse(assets["tables/LevelIndexProperty.json"]);
    [order[level - 1].levelname, order[0].levelname] = [1, level];
    assets["tables/LevelIndexProperty.json"] = JSON.stringify(order);
    assets["scene.json"] = JSON.stringify({ ...JSON.parse(assets["scene.json"]), openAllLevel: true });
    await route.fulfill({ json: assets });
  });

for (const [input, [level, solve]] of Object.entries(SOLUTIONS)) {
  const { children } = items.find((item) => item.name === `Level${level}`);
  const at = (name) => children.find((child) => child.name === name).at;
  test(`level ${level} is won by ${input}`, () =>
    withPhone(site, { beforeLoad: startingWith(level) }, async (phone) => {
      await openFirstCell(phone, level);
      await solve(phone, at);
      await phone.until(`analytics: level finished ${level}`);
    }));
}

test("progress is found again after a reload, in the browser's language", () =>
  withPhone(site, { locale: "zh-CN" }, async (phone) => {
    await winFirstLevel(phone);
    await phone.load();
    assert.equal(await phone.page.title(), "歪点子");
    assert.ok(phone.log.some((line) => line.includes('{"index":1,"state":2')));
  }));

test("the game plays when storage is refused, and says so once", () => {
  const refuse = () => {
    for (const name of ["indexedDB", "localStorage"]) {
      Object.defineProperty(window, name, { get: () => { throw new Error("refused"); } });
    }
  };
  return withPhone(site, { beforeLoad: (page) => page.addInitScript(refuse) }, async (phone) => {
    await winFirstLevel(phone);
    const said = phone.log.filter((line) => line === "Progress could not be saved; the game goes on without saving.");
    assert.equal(said.length, 1);
  });
});

test("the site is at most 2 MB gzipped", (context) => {
  const files = readdirSync(new URL("site", BUILD), { recursive: true }).map((name) => new URL(`site/${name}`, BUILD));
  const sizes = files.filter((file) => statSync(file).isFile()).map((file) => gzipSync(readFileSync(file)).length);
  const total = sizes.reduce((sum, size) => sum + size);
  context.diagnostic(`${total} bytes`);
  assert.ok(total <= 2e6);
});

/** Holds back the files that `pattern` matches until two seconds after the first picture: past the splash's second. */
const holdingBack = (pattern, report) => async (page) => {
  let held = true;
  page.on("console", (message) => {
    if (held && message.text() === "host: request_android_loadAD") report.builtTooSoon = true;
  });
  await page.route(pattern, async (route) => {
    await page.waitForFunction(() => document.body.className === "playing", undefined, { timeout: 20000 });
    await wait(2);
    held = false;
    await route.continue();
  });
};

test("the first picture needs none of the start page's texts, art or font, and the start page waits for each", async () => {
  for (const pattern of ["**/bundles/en/shell.json", "**/bundles/art/start.json", "**/latin.woff2"]) {
    const report = { builtTooSoon: false };
    await withPhone(site, { beforeLoad: holdingBack(pattern, report) }, async (phone) => {
      assert.equal(report.builtTooSoon, false, pattern);
      const fontIsIn = () => [...document.fonts].some((font) => font.family === "GameLatin" && font.status === "loaded");
      assert.ok(await phone.page.evaluate(fontIsIn));
      await openFirstCell(phone, 1);
    });
  }
});
