// A bitmap of the first drawing calls of a frame. When much of the screen changes over a part that
// stays, as when a veil fades in over a level or a page slides over another, that part is kept as
// a bitmap, and copied rather than painted.

import { area } from "./boxes.js";
import { largestCover } from "./changes.js";
import { setDefaults } from "./recording.js";

/** A backdrop is made when this share of the screen changes over at least so many calls that stay. */
const BACKDROP_SHARE = 0.5;
const BACKDROP_DRAWS = 8;

export class Backdrop {
  #glass;
  #canvas = null;
  /** The keys of the drawing calls that it shows. */
  #keys = [];

  constructor(glass) {
    this.#glass = glass;
  }

  get canvas() {
    return this.#canvas;
  }

  /** Forgets what it shows, as when the game's canvas is made anew. */
  clear() {
    this.#keys = [];
  }

  /**
   * How many of the first `draws` of a frame it shows, made from the frame's `steps` if it is worth
   * it: `shown` are the calls of the frame on the screen, `dirty` what is to be painted, and
   * `covers` the opaque rectangles in each of those regions.
   */
  stillUnder(steps, draws, shown, dirty, covers) {
    const { width, height } = this.#glass;
    const kept = this.#keys;
    if (kept.length > 0 && kept.length < draws.length && kept.every((key, index) => draws[index].key === key)) {
      return kept.length;
    }
    // One that does not fit this frame is kept for a later one that it may fit, as when a button
    // that was pressed to open a dialog is let go.
    shown ??= [];
    let still = 0;
    while (still < draws.length && still < shown.length && draws[still].key === shown[still].key) still++;
    // What the calls after it leave to be seen of it.
    const seen = dirty.reduce((sum, region, index) => sum + area(region) - area(largestCover(covers[index], still)?.box ?? [0, 0, 0, 0]), 0);
    if (seen / (width * height) < BACKDROP_SHARE || still < BACKDROP_DRAWS || still === draws.length) return 0;

    const context = this.#context();
    setDefaults(context);
    for (const step of steps) if (!step.key || step.order < still) step.run(context);
    this.#keys = draws.slice(0, still).map((draw) => draw.key);
    return still;
  }

  /**
   * A screen at rest is the backdrop of any dialog that opens over it, so it is copied as one, the
   * game's canvas showing the calls `shown`: a copy costs a slow phone a fraction of painting it in
   * the frame that the dialog opens in.
   */
  keep(shown) {
    const keys = this.#keys;
    if (!shown || shown.length < BACKDROP_DRAWS) return;
    if (keys.length === shown.length && keys.every((key, index) => shown[index].key === key)) return;
    this.#context().drawImage(this.#glass.canvas, 0, 0);
    this.#keys = shown.map((draw) => draw.key);
  }

  #context() {
    const { width, height } = this.#glass;
    this.#canvas ??= document.createElement("canvas");
    Object.assign(this.#canvas, { width, height });
    return this.#canvas.getContext("2d", { alpha: false });
  }
}
