// Loads the game and connects it to the page. `language` and `showFailure` are index.html's.

import { Speaker } from "./audio.js";
import { downloadAll, downloadJson } from "./download.js";
import { installFonts } from "./fonts.js";
import createProgram from "./game.js";
import { Glass } from "./glass.js";
import { Loop } from "./loop.js";
import { connectMotion } from "./motion.js";
import { connectMouseAndKeys } from "./mouse.js";
import { keepForOffline } from "./offline.js";
import { Painter } from "./painter.js";
import { Pictures } from "./pictures.js";
import { reloadAfterPlayElsewhere, saveSlot } from "./save.js";
import { connectTouch } from "./touch.js";
import { Typing } from "./typing.js";

async function start() {
  const progress = document.getElementById("progress");
  const contents = await downloadJson("contents.json");
  const files = await downloadAll(contents.sizes, (done) => (progress.value = done));
  const [program] = await Promise.all([
    createProgram({ wasmBinary: files["game.wasm"] }),
    installFonts(files),
  ]);

  const assets = JSON.parse(new TextDecoder().decode(files["assets.json"]));
  const glass = new Glass();
  const painter = new Painter(glass, new Pictures(assets));
  const speaker = new Speaker(contents.sounds);
  const game = new program.Game({ assets, saveSlot, speaker, painter, locale: window.language });

  const loop = new Loop(game, painter, fail);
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
  document.body.className = "playing";
  keepForOffline();
}

function fail(error) {
  console.error(error);
  window.showFailure(error.message ?? String(error));
}

start().catch(fail);
