// Pages that slide, each painted once onto a canvas of its own above the game's, which the browser
// moves: on a slow phone, painting a whole page again takes longer than a frame, and moving a
// canvas costs the page next to nothing. A layer is painted elsewhere and handed over as a bitmap,
// since a 2D canvas that was just painted costs the browser a copy of it in each of the next few
// frames.
//
// A slide is recorded as a group: its calls as they would be drawn where it rests, its `offset`
// from there, and the clip of what holds it. Once it comes to rest, it is drawn on the game's canvas
// again, and its layer is copied there first, so that only what differs has to be painted.
//
// The browser copies a layer's bitmap into memory of its own, and memory that is new costs it a
// frame's time to fill on a slow phone. It keeps that memory for the next bitmap of the same size,
// so every layer is the size of the screen, a layer that comes to rest is hidden and kept for the
// next slide, and one is readied while nothing moves. The pages that a tap may bring in are painted
// ahead, while nothing moves, onto hidden layers of their own, which a slide shows as they are when
// its page's calls are the same.
//
// Where a layer's page covers the root's edge, the bands beside it follow the page (bands.js).

import { PageBands } from "./bands.js";
import { area, meet, multiply } from "./boxes.js";
import { nextTask } from "./tasks.js";

const nextFrame = () => new Promise((resolve) => requestAnimationFrame(resolve));
/** A bitmap given in one task reaches the browser once the next frame is drawn, after its callbacks. */
const afterNextFrame = () => nextFrame().then(nextFrame);
/** Setting a canvas's size clears it, even to the size that it has. */
function resize(canvas, width, height) {
  if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
}

/** More slides than this at once are painted on the game's canvas: each layer is a screenful. */
const MOST_LAYERS = 2;
/** Layers kept at most, shown or hidden, counting those painted ahead. */
const MOST_KEPT = 3;
/** How long a task may paint a page ahead, in ms, so that a tap is not kept waiting. */
const AHEAD_TASK_MS = 6;
/**
 * A page that slides is painted this fine at most, as the browser fills a slow phone's frame with
 * what is painted: what moves is seen less sharply, and the page is painted anew where it rests.
 */
const SLIDING_PIXELS_PER_POINT = 1.5;

const sameKeys = (a, b) => a.length === b.length && a.every((key, index) => key === b[index]);
const keysOf = (group) => (group.keys ??= group.draws.map((draw) => draw.key));

export class Layers {
  #glass;
  #prepare;
  /** The groups of the frame before. */
  #before = [];
  /** Where layers are painted. */
  #work = null;
  /** Bottom first. Each has its `group`, its `canvas`, the `box` of the canvas where it rests, and the `keys` painted there. */
  #shown = [];
  /** Layers that are hidden, for the next slides. */
  #spare = [];
  /** Counts the times that every layer was dropped, which ends the readying of one. */
  #dropped = 0;
  #isReadying = false;
  /** The bands of the frame last shown (bands.js), which a layer's bitmap gives its bands' pixels for. */
  #edges = null;

  /** `prepare` sets a new context's defaults. */
  constructor(glass, prepare) {
    this.#glass = glass;
    this.#prepare = prepare;
  }

  /** A layer's pixels to one of the game's canvas: below 1, what is copied from it is soft. */
  get scale() {
    return Math.min(1, SLIDING_PIXELS_PER_POINT / this.#glass.pixelRatio);
  }

  /** Whether a page is on a layer now. */
  get isSliding() {
    return this.#shown.length > 0;
  }

  /**
   * Of `groups` (as recorded, bottom first), those that can go on layers: the topmost, while
   * nothing else of the frame is drawn over them (`isDrawnOver(group, box)` tells), and while they
   * slide unchanged. One that changes as it moves, as when it fades, would be painted anew in every
   * frame, and one that stands still needs no layer.
   */
  choose(groups, inner, isDrawnOver) {
    const chosen = [];
    const before = this.#before;
    this.#before = groups;
    for (let index = groups.length - 1; index >= 0 && chosen.length < MOST_LAYERS; index--) {
      const group = groups[index];
      const last = before[index];
      const slides = !last || (last.offset.some((value, axis) => value !== group.offset[axis]) && sameKeys(keysOf(last), keysOf(group)));
      if (!slides || isDrawnOver(group, this.#visible(group, inner))) break;
      chosen.unshift(group);
    }
    return chosen;
  }

  /**
   * Shows `groups` on layers, with the bands of `edges` beside them, and `inner` what the bands
   * leave. Returns the layers that are no longer wanted, to be copied onto the game's canvas, the
   * parts of the screen that the layers now cover, and whether a slide began.
   */
  show(groups, inner, edges) {
    this.#edges = edges;
    const began = groups.length > this.#shown.length;
    groups.forEach((group, index) => {
      const keys = keysOf(group);
      const layer = (this.#shown[index] ??= this.#takeSpare(keys) ?? this.#newLayer());
      if (!sameKeys(keys, layer.keys)) this.#paint(layer, group, keys);
      layer.group = group;
      layer.inner = inner;
      this.#place(layer);
      layer.bands.show(edges, group);
      layer.element.style.visibility = "";
    });
    const ended = this.#shown.splice(groups.length);
    for (const layer of ended) {
      layer.element.style.visibility = "hidden";
      layer.bands.hide();
    }
    this.#spare.push(...ended);
    return { ended, covered: groups.map((group) => this.#visible(group, inner)), began };
  }

  /** Copies `layer`'s group, at rest, onto `context`, and gives the calls that it drew there. */
  copyAtRest(layer, context) {
    const { group, inner, box, canvas } = layer;
    const [left, top, right, bottom] = meet(meet(group.clip, inner), box);
    if (right > left && bottom > top) {
      const [x, y, width, height] = [left - box[0], top - box[1], right - left, bottom - top].map((value) => value * this.scale);
      context.save();
      context.resetTransform();
      context.globalAlpha = 1;
      context.drawImage(canvas, x, y, width, height, left, top, right - left, bottom - top);
      context.restore();
    }
    return group.draws
      .map(({ key, box, cover }) => ({ key, box: meet(group.clip, box), cover: cover && meet(group.clip, cover) }))
      .filter(({ box }) => area(box) > 0);
  }

  /**
   * Paints `groups`, pages as they would rest, each onto a hidden layer of its own while
   * `isStill()`, a few steps a task: the slide that brings one in then has its page painted.
   */
  async paintAhead(groups, isStill) {
    const dropped = this.#dropped;
    const wanted = groups.map(keysOf);
    const isHeld = (layer) => wanted.some((keys) => sameKeys(keys, layer.keys));
    for (const group of groups) {
      const keys = keysOf(group);
      if ([...this.#shown, ...this.#spare].some((layer) => sameKeys(keys, layer.keys))) continue;
      const bitmap = await this.#paintInTasks(group, () => isStill() && this.#dropped === dropped);
      if (!bitmap) return;
      const free = this.#spare.find((layer) => layer.keys.length === 0) ?? this.#spare.find((layer) => !isHeld(layer));
      const layer = free ?? (this.#shown.length + this.#spare.length < MOST_KEPT ? this.#newLayer() : null);
      if (!layer) return bitmap.close();
      if (!free) this.#spare.push(layer);
      this.#hand(layer, bitmap, keys);
    }
  }

  /** Drops every layer, as when the game's canvas is made anew. */
  clear() {
    for (const layer of [...this.#shown, ...this.#spare]) {
      layer.element.remove();
      layer.bands.remove();
    }
    this.#shown = [];
    this.#spare = [];
    this.#before = [];
    this.#dropped++;
  }

  /**
   * Readies a layer for the first slide, while `isStill()`: it is shown two empty bitmaps, a frame
   * apart, since the browser keeps a bitmap's memory for reuse once the next one replaces it.
   */
  async ready(isStill) {
    if (this.#isReadying || this.#shown.length + this.#spare.length > 0) return;
    this.#isReadying = true;
    const dropped = this.#dropped;
    const layer = this.#newLayer();
    let isKept = false;
    try {
      for (let round = 0; round < 2 && isStill() && this.#dropped === dropped; round++) {
        this.#showEmpty(layer);
        await afterNextFrame();
      }
      layer.element.style.visibility = "hidden";
      isKept = this.#dropped === dropped;
      if (isKept) this.#spare.push(layer);
    } finally {
      if (!isKept) layer.element.remove();
      this.#isReadying = false;
    }
  }

  #showEmpty(layer) {
    const [width, height] = this.#bitmapSize();
    const context = this.#workOfSize(width, height);
    context.clearRect(0, 0, width, height);
    resize(layer.canvas, width, height);
    layer.canvas.getContext("bitmaprenderer").transferFromImageBitmap(this.#work.transferToImageBitmap());
    Object.assign(layer.element.style, { left: "0px", top: "0px", width: "1px", height: "1px", visibility: "" });
    Object.assign(layer.canvas.style, { left: "0px", top: "0px", width: "1px", height: "1px", transform: "" });
  }

  #newLayer() {
    const element = document.createElement("div");
    element.className = "layer";
    const canvas = document.createElement("canvas");
    Object.assign(element.style, { position: "absolute", overflow: "hidden", pointerEvents: "none", visibility: "hidden" });
    Object.assign(canvas.style, { position: "absolute", willChange: "transform" });
    element.append(canvas);
    this.#glass.element.append(element);
    return { element, canvas, keys: [], box: [0, 0, 0, 0], group: null, bands: new PageBands(this.#glass) };
  }

  /** A hidden layer for a page whose calls are `keys`: one that has it, or else one that is empty, or the last. */
  #takeSpare(keys) {
    const at = [this.#spare.findIndex((layer) => sameKeys(keys, layer.keys)), this.#spare.findIndex((layer) => layer.keys.length === 0)].find((index) => index >= 0);
    return at === undefined ? this.#spare.pop() : this.#spare.splice(at, 1)[0];
  }

  /** Paints the group where it rests, on a bitmap the size of the screen. */
  #paint(layer, group, keys) {
    const context = this.#workOfSize(...this.#bitmapSize());
    this.#paintSteps(context, group, 0, () => false);
    this.#hand(layer, this.#work.transferToImageBitmap(), keys);
  }

  /** As `#paint`, a few steps a task while `goesOn()`, on a canvas of its own; null if stopped. */
  async #paintInTasks(group, goesOn) {
    const [width, height] = this.#bitmapSize();
    const canvas = new OffscreenCanvas(width, height);
    const context = canvas.getContext("2d");
    for (let next = 0; next < group.steps.length; ) {
      await nextTask();
      if (!goesOn() || this.#bitmapSize().some((side, axis) => side !== [width, height][axis])) return null;
      const due = performance.now() + AHEAD_TASK_MS;
      next = this.#paintSteps(context, group, next, () => performance.now() > due);
    }
    return canvas.transferToImageBitmap();
  }

  /**
   * Runs the group's steps from `from`, as they are drawn where it rests, until `isDue()`, and
   * returns the index of the next. The context keeps its state in between.
   */
  #paintSteps(context, group, from, isDue) {
    const { scale } = this;
    if (from === 0) {
      context.save();
      this.#prepare(context);
      context.setTransform(...multiply([scale, 0, 0, scale, 0, 0], group.home));
      context.globalAlpha = group.alpha;
    }
    const origin = [0, 0];
    const { steps } = group;
    let index = from;
    // A picture is drawn on whole pixels of the game's canvas, which a finer or coarser one lacks.
    for (; index < steps.length && (index === from || !isDue()); index++) {
      const step = steps[index];
      (scale === 1 ? step.run : (step.runScaled ?? step.run))(context, origin);
    }
    if (index === steps.length) context.restore();
    return index;
  }

  /** Gives the layer the bitmap of a page, whose calls are `keys`, painted where it rests. */
  #hand(layer, bitmap, keys) {
    layer.bands.take(bitmap, this.scale, this.#edges);
    resize(layer.canvas, bitmap.width, bitmap.height);
    layer.canvas.getContext("bitmaprenderer").transferFromImageBitmap(bitmap);
    layer.box = [0, 0, this.#glass.width, this.#glass.height];
    layer.keys = keys;
  }

  /** A layer's bitmap: the screen, at the layers' scale. */
  #bitmapSize() {
    const { width, height } = this.#glass;
    return [Math.round(width * this.scale), Math.round(height * this.scale)];
  }

  /**
   * Clear, as a new canvas is and as handing its bitmap over leaves it: clearing it again before
   * painting a page would cost a slow phone a pass over a screenful of memory.
   */
  #workOfSize(width, height) {
    if (this.#work?.width !== width || this.#work?.height !== height) this.#work = new OffscreenCanvas(width, height);
    return this.#work.getContext("2d");
  }

  #place({ element, canvas, group, inner, box }) {
    const ratio = this.#glass.pixelRatio;
    const [left, top, right, bottom] = meet(group.clip, inner);
    const px = (value) => `${value / ratio}px`;
    Object.assign(element.style, { left: px(left), top: px(top), width: px(Math.max(0, right - left)), height: px(Math.max(0, bottom - top)) });
    Object.assign(canvas.style, {
      left: px(box[0] - left),
      top: px(box[1] - top),
      width: px(box[2] - box[0]),
      height: px(box[3] - box[1]),
      transform: `translate(${px(group.offset[0])}, ${px(group.offset[1])})`,
    });
  }

  /** The part of the screen where the group shows. */
  #visible(group, inner) {
    const [left, top, right, bottom] = group.reach;
    const [x, y] = group.offset;
    return meet(meet(group.clip, inner), [left + x, top + y, right + x, bottom + y]);
  }
}
