// Loads the game and connects it to the page. `language` and `showFailure` are index.html's.
//
// Only the program and what the splash needs come before the first picture, in the player's
// language. The start page's pictures and fonts follow the program, and the game waits for them
// before it builds the start page. The rest follows in the background, and a level that is wanted
// sooner is fetched first.

import { levelPreparer } from "./ahead.js";
import { Speaker } from "./audio.js";
import { Bundles } from "./bundles.js";
import { countedResponse, download, downloadJson, Progress } from "./download.js";
import { installFonts } from "./fonts.js";
import createProgram from "./game.js";
import { Glass } from "./glass.js";
import { Loop } from "./loop.js";
import { measure } from "./measure.js";
import { connectMotion } from "./motion.js";
import { connectMouseAndKeys } from "./mouse.js";
import { keepForOffline } from "./offline.js";
import { Painter } from "./painter.js";
import { Pictures } from "./pictures.js";
import { openSaveSlot } from "./save.js";
import { nextTask } from "./tasks.js";
import { connectTouch } from "./touch.js";
import { Typing } from "./typing.js";

/** "en" or "zh", as the game itself will choose from the scene's setting and the locale. */
function languageOf(setting) {
  if (setting !== "system") return setting;
  return window.language.startsWith("zh") ? "zh" : "en";
}

/** Compiles the program while it downloads, and tells `onArrived` when all of it has come. */
function compileWhileDownloading(count, onArrived) {
  const response = countedResponse("game.wasm", count, "application/wasm", onArrived);
  return createProgram({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiateStreaming(response, imports).then(
        ({ instance, module }) => receive(instance, module),
        fail,
      );
      return {};
    },
  });
}

async function start() {
  // Read while the program comes: the game reads its save as it is built.
  const slotOpening = openSaveSlot();
  const progress = document.getElementById("progress");
  const contents = await downloadJson("contents.json");
  const language = languageOf(contents.language);
  const index = contents.bundles[language];
  const toStart = ["game.wasm", ...index.start];
  const { count } = new Progress(
    Object.fromEntries(toStart.map((name) => [name, contents.sizes[name]])),
    (share) => (progress.value = share),
  );

  const assets = {};
  const bundles = new Bundles(assets, index);
  const pictures = new Pictures(assets);
  bundles.onRead = (names) => pictures.arrived(names);
  let loop;
  let looping;
  const running = new Promise((resolve) => (looping = resolve));
  const whenFree = () => running.then(() => loop.untilRest());

  // The splash's pictures are decoded while the program is still on its way: until the game runs,
  // nothing else wants the page's time.
  const startAssets = Promise.all(index.start.map((path) => bundles.load(path, count))).then(
    (names) => void pictures.prepare(names.flat(), () => {}),
  );
  // Asked for only once the program has come, so as not to share the line with it. They are read
  // and decoded while the splash stands still, unless the game wants them sooner.
  let startPage;
  const fetchStartPage = () => {
    const loads = index.startPage.map((path) => bundles.load(path, undefined, whenFree));
    for (const load of loads) load.then((names) => pictures.prepare(names, whenFree), () => {});
    // One that failed is fetched again when the game asks for the start page.
    startPage = Promise.allSettled(loads);
  };
  const [program] = await Promise.all([compileWhileDownloading(count, fetchStartPage), startAssets]);

  // Building the game is a long step of its own: the page may draw and answer in between.
  await nextTask();
  const glass = new Glass();
  const painter = new Painter(glass, pictures);
  const speaker = new Speaker(contents.sounds);
  const saveSlot = await slotOpening;
  const game = new program.Game({ assets, bundles, saveSlot, speaker, painter, locale: window.language });
  saveSlot.onFailure = (kind) => (kind === "write" ? game.saveFailed() : game.setAsideFailed());
  await nextTask();
  game.create();
  await nextTask();
  game.start();

  painter.pagesAhead = { count: () => game.pagesAhead(), draw: (page) => game.drawAhead(page) };
  loop = new Loop(game, painter, fail);
  looping();
  if (measure) {
    measure.programBytes = () => program.HEAP8.length;
    measure.pixelRatio = () => painter.pixelRatio;
  }
  bundles.onArrival = (group) => loop.input(() => game.assetsArrived(group));
  connectTouch(game, loop, glass);
  connectMouseAndKeys(game, loop, glass);
  connectMotion(game, loop);
  // After the pointers, so that the game has seen a tap before it is asked whether to type.
  const typing = new Typing(game, loop, glass.canvas);
  loop.onFrame = () => typing.update();
  const prepareLevel = levelPreparer(assets, pictures, whenFree);
  loop.onStill = () => prepareLevel(game.likelyLevel());
  glass.watch(() => {
    game.resize({ x: glass.width, y: glass.height });
    loop.redraw();
  });
  // The cover stays until there is a picture to take its place; then the rest comes.
  loop.onFirstPicture = () => {
    document.body.className = "playing";
    const otherFonts = contents.fonts.filter((name) => !index.startPage.includes(name));
    const rest = fetchTheRest(startPage, otherFonts, speaker, bundles, loop).catch((error) => console.warn(error));
    keepForOffline(rest);
  };
}

/**
 * Once the start page's files have come: sounds first, since they are small and a tap wants one;
 * then the levels; then the music and the other fonts.
 */
async function fetchTheRest(startPage, otherFonts, speaker, bundles, loop) {
  await startPage;
  await loop.untilRest();
  speaker.makeContext();
  await speaker.loadEffects();
  await bundles.fetchTheRest(() => loop.untilRest());
  await speaker.loadMusic();
  const files = await Promise.all(otherFonts.map(async (name) => [name, await download(name)]));
  await installFonts(Object.fromEntries(files));
}

function fail(error) {
  console.error(error);
  window.showFailure(error.message ?? String(error));
}

start().catch(fail);
