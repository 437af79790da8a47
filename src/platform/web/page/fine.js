// The game at the screen's full density, on a canvas over the game's own, shown while nothing moves.
//
// At three pixels to the point a canvas has 2.25 times the pixels of two, and a frame in which
// much of the screen changes, as a veil fades or a list scrolls, then takes a slow phone longer
// than a display frame. So frames are painted at two, and once the screen has stood still, what
// changed since this canvas was last shown is painted here from the last frame's calls, a strip at
// a time, and the canvas is shown. A frame that changes a few pixels paints them here as well, so
// that a button that is pressed does not blur the screen; one that changes more hides it.

import { area, meet, overlap, regions, without } from "./boxes.js";
import { LATER } from "./pictures.js";
import { nextTask } from "./tasks.js";

/** A change no larger than this share of the screen is painted here in the frame itself. */
const PAINTED_AT_ONCE = 0.05;
/** How long a task may paint here before the page is given a chance to answer. */
const MS_PER_TASK = 8;
/** Strips of this many of this canvas's pixels, which a slow phone paints in a few milliseconds. */
const STRIP_PIXELS = 250_000;

export class FineCanvas {
  #glass;
  #prepare;
  #pictures;
  #canvas = null;
  #context = null;
  /** Its pixels to one of the game's canvas: 1 where that is as fine as the screen, and then none is made. */
  #scale = 1;
  /** The boxes, in the game canvas's pixels, that have changed since this canvas was painted. */
  #stale = [];
  #isShown = false;
  #isPainting = false;
  /** The last frame: its steps, and what the bands leave of the screen. */
  #frame = null;

  /** `prepare` sets a new context's defaults. */
  constructor(glass, pictures, prepare) {
    this.#glass = glass;
    this.#pictures = pictures;
    this.#prepare = prepare;
  }

  /** Its pixels to a point of the page, where it is shown; else the game canvas's. */
  get pixelRatio() {
    return this.#isShown ? this.#glass.finePixelRatio : this.#glass.pixelRatio;
  }

  /**
   * After each frame painted on the game's canvas: `steps` are its calls, `changed` the boxes that
   * differ from the frame before (null if all of it does), and `inner` what the bands leave.
   */
  update(steps, changed, inner) {
    this.#fit();
    if (this.#scale === 1) return;
    // A frame with pages on layers is not what rests: the frame that they come to rest in will be.
    this.#frame = steps && { steps, inner };
    const { width, height } = this.#glass;
    const boxes = changed ?? [[0, 0, width, height]];
    if (boxes.length === 0) return;
    this.#stale = regions([...this.#stale, ...boxes]);
    const share = this.#stale.reduce((sum, box) => sum + area(box), 0) / (width * height);
    if (this.#isShown && this.#frame && share <= PAINTED_AT_ONCE && this.#paintStale()) return;
    this.#show(false);
  }

  /** Paints what is stale and shows the canvas, a few strips a task, while `isStill()`. */
  async sharpen(isStill) {
    if (this.#scale === 1 || this.#isPainting || !this.#frame) return;
    if (this.#stale.length === 0) return this.#show(true);
    this.#isPainting = true;
    try {
      const frame = this.#frame;
      const strips = this.#stale.flatMap((box) => this.#stripsOf(box));
      let taskStart = performance.now();
      for (const strip of strips) {
        if (!isStill() || this.#frame !== frame) return;
        if (performance.now() - taskStart > MS_PER_TASK) {
          await nextTask();
          taskStart = performance.now();
          if (!isStill() || this.#frame !== frame) return;
        }
        this.#pictures.startFrame();
        while (!this.#paint(strip, frame)) {
          // Its pictures' rasters are more than a task's share: the rest comes in the next.
          await nextTask();
          if (!isStill() || this.#frame !== frame) return;
          this.#pictures.startFrame();
        }
      }
      this.#stale = [];
      this.#show(true);
    } finally {
      this.#isPainting = false;
    }
  }

  #paintStale() {
    if (!this.#stale.every((box) => this.#paint(box, this.#frame))) return false;
    this.#stale = [];
    return true;
  }

  #show(isShown) {
    if (this.#isShown === isShown) return;
    this.#isShown = isShown;
    this.#canvas.style.visibility = isShown ? "" : "hidden";
  }

  #stripsOf([left, top, right, bottom]) {
    const rows = Math.max(1, Math.floor(STRIP_PIXELS / (this.#scale ** 2 * Math.max(1, right - left))));
    const strips = [];
    for (let y = top; y < bottom; y += rows) strips.push([left, y, right, Math.min(bottom, y + rows)]);
    return strips;
  }

  /**
   * Paints the box, given in the game canvas's pixels, by the calls that reach into it; what lies
   * beyond `inner` is the bands', copied from the game's canvas. False if a picture has to wait.
   */
  #paint(box, { steps, inner }) {
    const scale = this.#scale;
    const context = this.#context;
    // This canvas's whole pixels that hold the box, and the part of the game's canvas that they show.
    const [left, top] = [Math.floor(box[0] * scale), Math.floor(box[1] * scale)];
    const [right, bottom] = [Math.ceil(box[2] * scale), Math.ceil(box[3] * scale)];
    if (right <= left || bottom <= top) return true;
    const reach = [left / scale, top / scale, right / scale, bottom / scale];
    const runs = [];
    for (const step of steps) {
      if (!step.box) runs.push(step.run);
      else if (overlap(step.box, reach)) {
        const run = step.atScale ? step.atScale(scale) : step.run;
        if (run === LATER) return false;
        if (run) runs.push(run);
      }
    }
    context.save();
    context.beginPath();
    context.rect(left, top, right - left, bottom - top);
    context.clip();
    context.setTransform(scale, 0, 0, scale, 0, 0);
    context.globalAlpha = 1;
    for (const run of runs) run(context, [0, 0]);
    context.restore();
    const seen = meet(reach, inner);
    const bands = area(seen) > 0 ? without(reach, seen) : [reach];
    for (const [x, y, right, bottom] of bands) {
      const [width, height] = [right - x, bottom - y];
      context.drawImage(this.#glass.canvas, x, y, width, height, x * scale, y * scale, width * scale, height * scale);
    }
    return true;
  }

  #fit() {
    const { width, height, pixelRatio, finePixelRatio } = this.#glass;
    this.#scale = finePixelRatio / pixelRatio;
    if (this.#scale === 1) {
      this.#canvas?.remove();
      [this.#canvas, this.#context, this.#isShown, this.#stale] = [null, null, false, []];
      return;
    }
    const [fineWidth, fineHeight] = [Math.round(width * this.#scale), Math.round(height * this.#scale)];
    if (!this.#canvas) {
      this.#canvas = document.createElement("canvas");
      this.#canvas.className = "fine";
      Object.assign(this.#canvas.style, { position: "absolute", inset: "0", width: "100%", height: "100%", pointerEvents: "none", visibility: "hidden" });
      this.#glass.canvas.after(this.#canvas);
      this.#context = this.#canvas.getContext("2d", { alpha: false });
      this.#canvas.addEventListener("contextrestored", () => {
        this.#prepare(this.#context);
        this.#stale = [[0, 0, this.#glass.width, this.#glass.height]];
        this.#show(false);
      });
    }
    if (this.#canvas.width !== fineWidth || this.#canvas.height !== fineHeight) {
      Object.assign(this.#canvas, { width: fineWidth, height: fineHeight });
      this.#prepare(this.#context);
      this.#stale = [[0, 0, width, height]];
      this.#show(false);
    }
  }
}
