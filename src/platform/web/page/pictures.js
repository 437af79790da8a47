// Loads pictures when they are first needed, and keeps them as bitmaps of the size shown.

import { boxOf } from "./boxes.js";
import { Cache } from "./cache.js";
import { Picture } from "./picture.js";
import { nextTask } from "./tasks.js";

const KEPT_PICTURES = 120;
const KEPT_PIXELS = 12e6;
const LONGEST_SIDE = 2800;
const PREPARED_AT_ONCE = 2;
const RASTERING_MS_PER_TASK = 40;
const FIRST_FRAME_RASTERING_MS_PER_TASK = 20;
/** Where a bitmap of another size can stand in, a frame rasterises less, and is shown at once. */
const RASTERING_MS_PER_FRAME_STANDING_IN = 10;
/** How much larger than asked a picture that grows is rasterised, so that its next frames can use it. */
const GROWTH_AHEAD = 1.5;
/** For how many frames in a row a picture may be drawn from a bitmap of another size. */
const FRAMES_STOOD_IN = 2;
/** What `place` gives for a picture that has yet to be rasterised. */
export const LATER = Object.freeze({ later: true });

export class Pictures {
  #assets;
  #makePicture;
  #pictures = new Cache(KEPT_PICTURES);
  #bitmaps = new Cache(KEPT_PIXELS, (bitmap) => bitmap.width * bitmap.height);
  /** For each picture, shape and size where it rests, the key of the bitmap that was made last. */
  #newestKeys = new Map();
  /**
   * The sizes for which a bitmap of another size was drawn, in this frame and the one before, each
   * with the number of frames in a row that it has been.
   */
  #approximated = new Map();
  #approximatedBefore = new Map();
  /** How long this frame has spent rasterising, and may. */
  #rasteringMs = 0;
  #budgetMs = null;
  #hasShownAFrame = false;
  /** For each picture whose file has yet to come, what `get` gives until then. */
  #awaited = new Map();

  /** `makePicture(path, source)` stands in for a Picture where there is no browser. */
  constructor(assets, makePicture = (path, source) => new Picture(path, source)) {
    this.#assets = assets;
    this.#makePicture = makePicture;
  }

  /**
   * Starts loading the picture if it is new. One whose file has yet to come is not ready, and its
   * `loaded` resolves when the file has come, so that a frame waits for it.
   */
  get(path) {
    const known = this.#pictures.get(path);
    if (known) return known;
    if (!(path in this.#assets)) return this.#awaitedPicture(path);
    return this.#pictures.add(path, this.#makePicture(path, this.#assets[path]));
  }

  /** Hears of the files that have joined the assets. */
  arrived(paths) {
    for (const path of paths) {
      this.#awaited.get(path)?.arrive();
      this.#awaited.delete(path);
    }
  }

  /**
   * Loads those of `paths` that are pictures, a few in each task, so the page can answer, and each
   * few only once `whenFree` resolves, so that no animation waits for them. Resolves once each has
   * been laid out.
   */
  async prepare(paths, whenFree) {
    const svgs = paths.filter((path) => path.endsWith(".svg"));
    // Each is laid out as soon as it has decoded, one a task, even amid an animation: the screen
    // that wants it may be the one coming in.
    let layingOut = Promise.resolve();
    const layOutOnceDecoded = (picture) => {
      // One whose file has yet to come has nothing to lay out, and must not hold up the others.
      if (!picture.layOut) return;
      const decoded = picture.loaded.then(() => true, () => false);
      layingOut = layingOut.then(async () => {
        if (!(await decoded)) return;
        picture.layOut();
        await nextTask();
      });
    };
    for (let first = 0; first < svgs.length; first += PREPARED_AT_ONCE) {
      await whenFree();
      for (const path of svgs.slice(first, first + PREPARED_AT_ONCE)) layOutOnceDecoded(this.get(path));
      await nextTask();
    }
    await layingOut;
  }

  /**
   * How to draw the picture, which must be ready, in `rect` under the transform `m`: the bitmap, its
   * key, and the box of pixels that it covers. Null if it is too small to see. One that is kept
   * `still`, as on a layer, is never drawn from a bitmap of another size. `restScale`, if known, is
   * the pixels to a unit of `rect` where pictures rest, which one that zooms is likely to come to.
   */
  place(path, rect, m, { still = false, restScale = 0 } = {}) {
    const [a, b, c, d, e, f] = m;
    const width = Math.round(rect.width * Math.hypot(a, b));
    const height = Math.round(rect.height * Math.hypot(c, d));
    if (width < 1 || height < 1) return null;
    const limited = (size) => Math.min(size, LONGEST_SIDE);
    const pixels = { width: limited(width), height: limited(height) };
    const rest = restScale > 0 ? { width: limited(Math.round(rect.width * restScale)), height: limited(Math.round(rect.height * restScale)) } : null;
    const made = this.#bitmap(path, rect, pixels, still, rest);
    if (!made) return LATER;
    const { bitmap, key } = made;
    if (b === 0 && c === 0 && a > 0 && d > 0) {
      // On whole pixels the bitmap is copied as it is, and stays sharp.
      const [left, top] = [Math.round(a * rect.x + e), Math.round(d * rect.y + f)];
      return { bitmap, key, whole: [left, top, width, height], box: [left, top, left + width, top + height] };
    }
    return { bitmap, key, box: boxOf(m, rect.x, rect.y, rect.x + rect.width, rect.y + rect.height) };
  }

  /**
   * Draws what `place` gave, under the transform that it was given, on a canvas whose top left
   * pixel is `origin` of the screen.
   */
  draw(context, { bitmap, whole }, rect, origin = [0, 0]) {
    if (!whole) return context.drawImage(bitmap, rect.x, rect.y, rect.width, rect.height);
    const [left, top, width, height] = whole;
    const transform = context.getTransform();
    context.resetTransform();
    context.drawImage(bitmap, left - origin[0], top - origin[1], width, height);
    context.setTransform(transform);
  }

  /** Before a frame is recorded. `budgetMs`, if given, is what the task may spend rasterising. */
  startFrame(budgetMs = null) {
    this.#rasteringMs = 0;
    this.#budgetMs = budgetMs;
  }

  /** Returns whether every picture of this frame was drawn at full sharpness. */
  endFrame() {
    this.#hasShownAFrame = true;
    this.#pictures.endFrame();
    this.#bitmaps.endFrame();
    this.#approximatedBefore = this.#approximated;
    this.#approximated = new Map();
    return this.#approximatedBefore.size === 0;
  }

  #awaitedPicture(path) {
    if (!this.#awaited.has(path)) {
      const picture = { isReady: false };
      picture.loaded = new Promise((resolve) => (picture.arrive = resolve));
      this.#awaited.set(path, picture);
    }
    return this.#awaited.get(path);
  }

  #bitmap(path, rect, pixels, still, rest) {
    const shape = `${path} ${(rect.width / rect.height).toFixed(2)}`;
    const key = `${shape} ${pixels.width}x${pixels.height}`;
    const exact = this.#bitmaps.get(key);
    if (exact) return { bitmap: exact, key };

    // A picture that grows or shrinks has a new size in every frame. Until it keeps one, a bitmap
    // of about that size will do, or the one of the size at which it rests, shrunk: a zoom that
    // ends there then needs no other. One picture shown at several sizes at once zooms towards
    // each of them, so each has a newest bitmap of its own.
    const lineage = rest ? `${shape} at ${rest.width}x${rest.height}` : shape;
    const nearKey = this.#newestKeys.get(lineage);
    const near = this.#bitmaps.get(nearKey);
    const wanted = `${lineage} ${pixels.width}x${pixels.height}`;
    const framesApproximated = this.#approximatedBefore.get(wanted) ?? 0;
    const approximate = () => this.#approximated.set(wanted, framesApproximated + 1);
    const standIn = () => (approximate(), { bitmap: near, key: nearKey });
    // One that keeps its size is then made at that size; not at once, since zooms that overshoot
    // pause at their largest for a frame or two.
    const mayStandIn = framesApproximated < FRAMES_STOOD_IN;
    const isOfRest = (bitmap) => rest !== null && bitmap.width === rest.width && bitmap.height === rest.height;
    const fits = (bitmap, most) => ["width", "height"].every((side) => bitmap[side] > 0.8 * pixels[side] && bitmap[side] < most * pixels[side]);
    const isBelow = (size) => size.width < pixels.width && size.height < pixels.height;
    const isAbove = (size) => size.width >= pixels.width && size.height >= pixels.height;
    const canStandIn = near && !still;
    if (canStandIn && fits(near, isOfRest(near) ? Infinity : 2) && mayStandIn) return standIn();
    // Rasterising is slow, so a task does only so much of it, and the frame waits for the rest,
    // unless another bitmap can stand in until a later frame. What counts is the rasterising alone:
    // recording a frame takes long enough on a slow phone that a budget counted from its start
    // would leave one picture a task, each task recording the whole frame again. The first frame,
    // though, has all its pictures to make, and its recording is slow while the code is new: it
    // does less in each task, so that the page can answer in between.
    if (canStandIn && this.#rasteringMs > RASTERING_MS_PER_FRAME_STANDING_IN) return standIn();
    const budget = this.#budgetMs ?? (this.#hasShownAFrame ? RASTERING_MS_PER_TASK : FIRST_FRAME_RASTERING_MS_PER_TASK);
    if (this.#rasteringMs > budget) return null;
    const start = performance.now();
    // One that is growing, or that first shows smaller than where it rests, is made at the size at
    // which it will rest, or else a size ahead of it, and drawn smaller until it has grown into it.
    // A small bitmap would cost about as much: what an SVG costs to rasterise hardly depends on
    // its size.
    const mayGrow = !still && mayStandIn && (near ? isBelow(near) : rest !== null && isAbove(rest));
    const ahead = (side) => Math.min(LONGEST_SIDE, Math.round(GROWTH_AHEAD * pixels[side]));
    let size = pixels;
    if (mayGrow) size = rest && fits(rest, Infinity) ? rest : { width: ahead("width"), height: ahead("height") };
    const madeKey = `${shape} ${size.width}x${size.height}`;
    this.#newestKeys.set(lineage, madeKey);
    const bitmap = this.#bitmaps.get(madeKey) ?? this.#bitmaps.add(madeKey, this.get(path).rasterise(rect, size));
    this.#rasteringMs += performance.now() - start;
    if (madeKey !== key) approximate();
    return { bitmap, key: madeKey };
  }
}
