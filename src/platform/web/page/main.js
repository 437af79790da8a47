// Loads the game and connects it to the page. `language` and `showFailure` are index.html's.
//
// Only what the start page needs comes before the first picture, in the player's language. The
// rest follows in the background, and a level that is wanted sooner is fetched first.

import { Speaker } from "./audio.js";
import { Bundles } from "./bundles.js";
import { countedResponse, download, downloadJson, Progress } from "./download.js";
import { fontsFor, installFonts } from "./fonts.js";
import createProgram from "./game.js";
import { Glass } from "./glass.js";
import { Loop } from "./loop.js";
import { measure } from "./measure.js";
import { connectMotion } from "./motion.js";
import { connectMouseAndKeys } from "./mouse.js";
import { keepForOffline } from "./offline.js";
import { Painter } from "./painter.js";
import { Pictures } from "./pictures.js";
import { reloadAfterPlayElsewhere, saveSlot } from "./save.js";
import { nextTask } from "./tasks.js";
import { connectTouch } from "./touch.js";
import { Typing } from "./typing.js";

/** "en" or "zh", as the game itself will choose from the scene's setting and the locale. */
function languageOf(setting) {
  if (setting !== "system") return setting;
  return window.language.startsWith("zh") ? "zh" : "en";
}

/** Compiles the program while it downloads. */
function compileWhileDownloading(count) {
  const response = countedResponse("game.wasm", count, "application/wasm");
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
  const progress = document.getElementById("progress");
  const contents = await downloadJson("contents.json");
  const language = languageOf(contents.language);
  const { start: startBundles } = contents.bundles[language];
  const fonts = fontsFor(language);
  const toStart = ["game.wasm", ...startBundles, ...fonts];
  const { count } = new Progress(
    Object.fromEntries(toStart.map((name) => [name, contents.sizes[name]])),
    (share) => (progress.value = share),
  );

  const assets = {};
  const bundles = new Bundles(assets, contents.bundles[language]);
  const pictures = new Pictures(assets);
  // The start's pictures are decoded while the program is still on its way.
  // Until the game runs, nothing else wants the page's time.
  let whenFree = () => Promise.resolve();
  const startAssets = Promise.all(startBundles.map((path) => bundles.load(path, count))).then(
    () => void pictures.prepare(Object.keys(assets), () => whenFree()),
  );
  const fontFiles = Promise.all(fonts.map(async (name) => [name, await download(name, count)]));
  const [program] = await Promise.all([
    compileWhileDownloading(count),
    startAssets,
    fontFiles.then((files) => installFonts(Object.fromEntries(files))),
  ]);

  // Building the game is a long step of its own: the page may draw and answer in between.
  await nextTask();
  const glass = new Glass();
  const painter = new Painter(glass, pictures);
  const speaker = new Speaker(contents.sounds);
  const game = new program.Game({ assets, bundles, saveSlot, speaker, painter, locale: window.language });
  await nextTask();
  game.create();
  await nextTask();
  game.start();

  const loop = new Loop(game, painter, fail);
  whenFree = () => loop.untilRest();
  if (measure) measure.programBytes = () => program.HEAP8.length;
  bundles.onArrival = (group) => loop.input(() => game.assetsArrived(group));
  connectTouch(game, loop, glass);
  connectMouseAndKeys(game, loop, glass);
  connectMotion(game, loop);
  // After the pointers, so that the game has seen a tap before it is asked whether to type.
  const typing = new Typing(game, loop, glass.canvas);
  loop.onFrame = () => typing.update();
  glass.watch(() => {
    game.resize({ x: glass.width, y: glass.height });
    loop.redraw();
  });
  reloadAfterPlayElsewhere();
  // The cover stays until there is a picture to take its place; then the rest comes.
  loop.onFirstPicture = () => {
    document.body.className = "playing";
    const rest = fetchTheRest(contents, fonts, speaker, bundles, loop).catch((error) => console.warn(error));
    keepForOffline(rest);
  };
}

/** Sounds first, since they are small and a tap wants one; then the levels; then the music. */
async function fetchTheRest(contents, fontsLoaded, speaker, bundles, loop) {
  await loop.untilRest();
  speaker.makeContext();
  await speaker.loadEffects();
  await bundles.fetchTheRest(() => loop.untilRest());
  await speaker.loadMusic();
  const otherFonts = contents.fonts.filter((name) => !fontsLoaded.includes(name));
  const files = await Promise.all(otherFonts.map(async (name) => [name, await download(name)]));
  await installFonts(Object.fromEntries(files));
}

function fail(error) {
  console.error(error);
  window.showFailure(error.message ?? String(error));
}

start().catch(fail);
