// The bands: what a screen of another shape than the root shows beside it, in the colours at the
// root's edge, so that the screen looks all of a piece. The page around the game's area takes
// those colours too.
//
// A band's colour comes from the plain shape drawn last over the pixel that it takes it from, and
// the canvas is read back only when none is: reading it makes the browser draw all that it has
// been given there and then, which on a slow phone takes longer than the frame itself.

import { area, overlap } from "./boxes.js";
import { css } from "./recording.js";

/**
 * The bands around the root, `[left, top, width, height]` in the canvas's pixels, on a canvas of
 * `width` by `height`: each with its `side`, its `box`, and the `sample` pixel whose colour it
 * takes; `inner`, what they leave of the canvas; and a `key` that tells them apart.
 */
export function bandsAround([left, top, width, height], canvasWidth, canvasHeight) {
  // A row or column that the root only partly covers shows the band through it, so the bands
  // take it, and their colours come from the outermost whole ones.
  const [inLeft, inTop] = [Math.ceil(left), Math.ceil(top)];
  const [inRight, inBottom] = [Math.floor(left + width), Math.floor(top + height)];
  const [middleX, middleY] = [Math.floor(left + width / 2), Math.floor(top + height / 2)];
  // Each row of a side band goes on from the root's pixel at its end, its `strip`, so that what
  // meets the side, such as a lawn, carries on.
  const bands = [
    { side: "top", box: [0, 0, canvasWidth, inTop], sample: [middleX, inTop] },
    { side: "bottom", box: [0, inBottom, canvasWidth, canvasHeight], sample: [middleX, inBottom - 1] },
    { side: "left", box: [0, inTop, inLeft, inBottom], sample: [inLeft, middleY], strip: [inLeft, inTop, inLeft + 1, inBottom] },
    {
      side: "right",
      box: [inRight, inTop, canvasWidth, inBottom],
      sample: [inRight - 1, middleY],
      strip: [inRight - 1, inTop, inRight, inBottom],
    },
  ].filter(({ box }) => area(box) > 0);
  return { bands, inner: [inLeft, inTop, inRight, inBottom], key: `${left} ${top} ${width} ${height}` };
}

/**
 * The colour of `pixel` if a plain shape of `steps` decides it. What a list shows at the edge
 * scrolls on past it, so beneath a list the page's own colour is taken: the last plain shape
 * there, outside any clip smaller than the root, whose whole pixels are `inner`.
 */
function plainColorAt(steps, pixel, [left, top, right, bottom]) {
  const isInList = ({ clip }) => clip[2] - clip[0] < right - left - 1 || clip[3] - clip[1] < bottom - top - 1;
  let isUnderList = false;
  for (let index = steps.length - 1; index >= 0; index--) {
    const step = steps[index];
    if (!step.box || !overlap(step.box, pixel)) continue;
    if (isInList(step)) isUnderList = true;
    else if (step.solid?.holds(pixel)) return css(step.solid.color);
    else if (!isUnderList) return null;
  }
  return null;
}

export class Bands {
  #glass;
  #context;
  /** The colour of each band, by side. */
  #colors = {};
  #shownKey = null;
  /** The previous frame's slides: whether each brings its page in, as judged when it began. */
  #slidesIn = [];

  /** `context` is the game canvas's. */
  constructor(glass, context) {
    this.#glass = glass;
    this.#context = context;
  }

  /** Whether `edges` are not the bands of the frame on the screen. */
  moved(edges) {
    return (edges?.key ?? null) !== this.#shownKey;
  }

  /** Takes `edges` as the bands of a screen that is painted whole, forgetting their colours. */
  forget(edges) {
    this.#shownKey = edges?.key ?? null;
    this.#colors = {};
  }

  /**
   * `changed`, and the bands that are to be painted again since the pixels whose colours they take
   * may have changed or been `layers.copied` there. Where a page slides, its colour changes when
   * the page comes to rest: painting the canvas in between would cost the slide a frame.
   */
  withChanged(edges, changed, layers) {
    const all = [...changed];
    for (const { box, sample: [x, y], strip = [x, y, x + 1, y + 1] } of edges?.bands ?? []) {
      const meets = (region) => overlap(region, strip);
      if (!layers.covered.some(meets) && [...all, ...layers.copied].some(meets)) all.push(box);
    }
    return all;
  }

  /** Paints the bands that meet `dirty` on the game's canvas, from the frame's `steps`. */
  paint(edges, steps, dirty) {
    const bands = edges?.bands ?? [];
    const context = this.#context;
    context.save();
    context.resetTransform();
    context.globalAlpha = 1;
    context.imageSmoothingEnabled = false;
    for (const { side, box, sample, strip } of bands) {
      if (!dirty.some((region) => overlap(region, box))) continue;
      context.fillStyle = this.#colorAt(steps, sample, edges.inner);
      const [left, top, right, bottom] = box;
      if (strip) context.drawImage(context.canvas, strip[0], strip[1], 1, strip[3] - strip[1], left, top, right - left, bottom - top);
      else context.fillRect(left, top, right - left, bottom - top);
      this.#colors[side] = context.fillStyle;
    }
    context.restore();
    if (bands.length > 0) this.#glass.showEdges(this.#colors);
  }

  /** The colour of the pixel at `[x, y]` of the frame just painted. */
  #colorAt(steps, [x, y], inner) {
    const color = plainColorAt(steps, [x, y, x + 1, y + 1], inner);
    if (color) return color;
    const [red, green, blue] = this.#context.getImageData(x, y, 1, 1).data;
    return `rgb(${red} ${green} ${blue})`;
  }

  /**
   * While pages slide, each band takes the colour of the page that comes in, where it will rest.
   * It is shown over the canvas rather than painted on it, since a slide's frames leave the canvas
   * alone; when the slide ends, the canvas's band is painted and the cover taken away together.
   * `groups` are the slides on layers, and `steps` the frame's.
   */
  coverWhileSliding(edges, groups, steps) {
    // A slide that begins more than half away from its place brings its page in.
    this.#slidesIn = groups.map((group, index) => {
      const [x, y] = group.offset;
      const [left, top, right, bottom] = group.reach;
      return this.#slidesIn[index] ?? (2 * Math.abs(x) > right - left || 2 * Math.abs(y) > bottom - top);
    });
    const covers = [];
    const colors = { ...this.#colors };
    for (const { side, box, sample } of groups.length > 0 ? edges?.bands ?? [] : []) {
      const pixel = [sample[0], sample[1], sample[0] + 1, sample[1] + 1];
      const index = groups.findLastIndex((group) => group.draws.some((draw) => overlap(draw.box, pixel)));
      if (index < 0) continue;
      const color = plainColorAt(this.#slidesIn[index] ? groups[index].draws : steps, pixel, edges.inner);
      if (!color) continue;
      // A pixel over the root's edge: the browser blends an edge that falls between pixels.
      covers.push({ box: [box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1], color });
      colors[side] = color;
    }
    this.#glass.coverBands(covers);
    this.#glass.showEdges(colors);
  }
}
