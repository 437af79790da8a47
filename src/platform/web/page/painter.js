// The drawing calls of engine::Canvas, on a 2D canvas. Colours arrive as 0xRRGGBBAA.
//
// A frame is recorded first and shown only once all its pictures have loaded. Until then the
// frame before it stays on the screen, so nothing ever pops in.
//
// Painting a whole phone screen in software takes longer than a frame, so only what differs from
// the frame on the screen is painted again: every drawing call is recorded with the box that it
// covers and a key of all that decides its pixels, and the boxes of the calls found in only one of
// the two frames are painted anew, by all the calls that reach into them. What an opaque rectangle
// covers there is left out: a page that slides in over another hides it. A page that slides is
// moved whole, on a layer of its own (layers.js).

import { area, boxOf, contains, IDENTITY, meet, multiply, overlap, regions, without } from "./boxes.js";
import { FineCanvas } from "./fine.js";
import { CHINESE_FIRST_FAMILIES, FONT_FAMILIES } from "./fonts.js";
import { Layers } from "./layers.js";
import { LATER } from "./pictures.js";
import { nextTask } from "./tasks.js";


/** Text is set at one size and scaled, which keeps its width proportional to its size. */
const EM = 64;
const DEFAULT_FONT = `bold ${EM}px ${FONT_FAMILIES}`;
const CHINESE_FIRST_FONT = `bold ${EM}px ${CHINESE_FIRST_FAMILIES}`;
/** How far antialiasing, and text that overhangs its box, may reach, in pixels and in ems. */
const BLUR = 2;
const ASCENT = 1.2;
const DESCENT = 0.5;
const OVERHANG = 0.3;
const MOST_WIDTHS = 4000;
/** A backdrop is made when this share of the screen changes over at least so many calls that stay. */
const BACKDROP_SHARE = 0.5;
const BACKDROP_DRAWS = 8;
/** What a task that records a page ahead may spend making its pictures, in ms. */
const AHEAD_RASTERING_MS = 8;
/** What is painted again in a task once all is still, in pixels: a few milliseconds' work on a slow phone. */
const SOFT_STRIP_PIXELS = 200_000;

/** What a group's calls may reach before the clips within it. */
const UNBOUNDED = [-Infinity, -Infinity, Infinity, Infinity];
const NOTHING = () => {};
/** Steps without a box are never changed once recorded, so these two serve every frame. */
const SAVE = { run: (context) => context.save() };
const RESTORE = { run: (context) => context.restore() };

const isClear = (color) => (color & 0xff) === 0;
const css = (color) => `#${color.toString(16).padStart(8, "0")}`;
/** Whether the transform keeps rectangles upright, so that a box is their exact shape. */
const isUpright = ([, b, c]) => b === 0 && c === 0;

/** The opaque rectangles that reach into `region`, each with the part of it that they cover. */
const coversIn = (draws, region) =>
  draws.filter(({ cover }) => cover && overlap(cover, region)).map(({ order, cover }) => ({ order, box: meet(cover, region) }));

/** Of `covers`, the one drawn at or after `order` that covers most. */
function largestCover(covers, order) {
  let largest = null;
  for (const cover of covers) if (cover.order >= order && (!largest || area(cover.box) > area(largest.box))) largest = cover;
  return largest;
}

export class Painter {
  #glass;
  #pictures;
  #context;
  #loading = new Set();
  /** The pictures' paths, by the number that the game gave each. */
  #pictureNames = [];
  /** What is recorded: state changes, and drawing calls with their `box` and `key`. */
  #steps = [];
  /** Where steps are recorded: `#steps`, or the steps of the group that slides. */
  #target = this.#steps;
  /** The groups of this frame, and for each `beginSliding`, its group or null if it is within one. */
  #groups = [];
  #slides = [];
  #layers;
  #fine;
  /** Boxes of the game's canvas copied from a coarser layer, to be painted again once all is still. */
  #soft = [];
  /** The drawing calls of the frame on the screen, or null if the screen must be painted whole. */
  #shown = null;
  #edges = null;
  /** The colour of each band, by side. */
  #edgeColors = {};
  #widths = new Map();
  /** The root's pixels to a unit, as of the frame before: most pictures rest at that scale. */
  #rootScale = 0;
  #drawCount = 0;
  /** A bitmap of the first drawing calls of a frame, and their keys. */
  #backdrop = null;
  #backdropKeys = [];
  // The state while recording.
  #matrix = IDENTITY;
  /** `#matrix` as text, made once for all the calls under it: it is part of every key. */
  #matrixText = { matrix: null, text: "" };
  #clip = null;
  #alpha = 1;
  #saved = [];
  /** Whether the last `paint` changed the screen, and whether it put a page that slides on a layer. */
  drew = false;
  beganSliding = false;
  /**
   * The pages that the game may slide in next, if it says: `count()` of them, each drawn by
   * `draw(index)` as it would rest.
   */
  pagesAhead = null;

  constructor(glass, pictures) {
    this.#glass = glass;
    this.#pictures = pictures;
    this.#context = glass.canvas.getContext("2d", { alpha: false });
    this.#layers = new Layers(glass, (context) => this.#setDefaults(context));
    this.#fine = new FineCanvas(glass, pictures, (context) => this.#setDefaults(context));
    glass.canvas.addEventListener("contextrestored", () => {
      this.#setDefaults();
      this.#layers.clear();
      this.#shown = null;
      this.#backdropKeys = [];
      this.#soft = [];
    });
    this.#setDefaults();
  }

  /**
   * Shows what `record` draws. Returns null if that is final, or else a promise of the moment when
   * it is worth drawing again.
   */
  paint(record) {
    const { canvas, width, height } = this.#glass;
    this.drew = false;
    this.beganSliding = false;
    this.#beginRecording();
    this.#pictures.startFrame();
    record();
    if (this.#loading.size > 0) return Promise.all(this.#loading);

    // Resizing clears the canvas, so it waits until there is something to show.
    if (canvas.width !== width || canvas.height !== height) {
      Object.assign(canvas, { width, height });
      this.#setDefaults();
      this.#layers.clear();
      this.#shown = null;
      this.#backdropKeys = [];
      this.#soft = [];
    }
    // The bands are painted over all that lies outside the root's whole pixels.
    const inner = this.#edges?.inner ?? [0, 0, width, height];
    const layers = this.#showGroups(inner);
    this.#coverBandsWhileSliding(layers.layered);
    const draws = this.#steps.filter((step) => step.key !== undefined);
    const changed = regions(this.#changes(draws, [0, 0, width, height], layers));
    if (changed.length > 0) {
      const covers = changed.map((region) => coversIn(draws, meet(region, inner)));
      this.#replay(changed, this.#stillUnder(draws, changed, covers), covers, inner);
    }
    const onLayers = layers.covered.length > 0;
    this.#fine.update(onLayers ? null : this.#steps, onLayers || layers.copied.length > 0 ? null : changed, inner);
    this.#shown = draws;
    this.drew = true;
    return this.#pictures.endFrame() ? null : Promise.resolve();
  }

  #beginRecording() {
    const { width, height } = this.#glass;
    this.#steps = [];
    this.#target = this.#steps;
    [this.#groups, this.#slides] = [[], []];
    this.#drawCount = 0;
    this.#loading.clear();
    this.#edges = null;
    [this.#matrix, this.#clip, this.#alpha, this.#saved] = [IDENTITY, { box: [0, 0, width, height], isBox: true, key: "" }, 1, []];
  }

  /**
   * The page that `record` draws as it would rest, recorded as a slide's group is, with its
   * pictures made; null once `isStill()` is not. What the frame on the screen recorded is kept.
   */
  async #recordAhead(record, isStill) {
    for (;;) {
      await nextTask();
      if (!isStill()) return null;
      const frame = [this.#steps, this.#groups, this.#slides, this.#drawCount, this.#edges];
      let group;
      let loading;
      try {
        this.#beginRecording();
        this.#pictures.startFrame(AHEAD_RASTERING_MS);
        record();
        [group = null] = this.#groups;
        loading = [...this.#loading];
      } finally {
        [this.#steps, this.#groups, this.#slides, this.#drawCount, this.#edges] = frame;
        this.#target = this.#steps;
        this.#loading.clear();
      }
      if (loading.length === 0) return group;
      await Promise.all(loading);
    }
  }

  /** Paints ahead, each on a hidden layer, the pages that the game may slide in next. */
  async #paintAhead(isStill) {
    if (!this.pagesAhead || !this.#shown || this.#layers.isSliding) return;
    const groups = [];
    const count = this.pagesAhead.count();
    for (let page = 0; page < count; page++) {
      const group = await this.#recordAhead(() => this.pagesAhead.draw(page), isStill);
      if (!isStill()) return;
      if (group) groups.push(group);
    }
    await this.#layers.paintAhead(groups, isStill);
  }

  /** The pixels to a point of what shows the game now. */
  get pixelRatio() {
    return this.#fine.pixelRatio;
  }

  /** Readies what the next frames may want, and sharpens what stands still, while `isStill()`. */
  whileStill(isStill) {
    this.#paintSoft(isStill)
      .then(() => {
        if (!isStill()) return;
        this.#readyBackdrop();
        return this.#paintAhead(isStill);
      })
      .then(() => isStill() && this.#fine.sharpen(isStill))
      .catch((error) => console.warn(error));
    // Only a slide's first frame is the worse for a layer that is not ready.
    this.#layers.ready(isStill).catch((error) => console.warn(error));
  }

  save() {
    this.#saved.push([this.#matrix, this.#clip, this.#alpha]);
    this.#target.push(SAVE);
  }

  restore() {
    [this.#matrix, this.#clip, this.#alpha] = this.#saved.pop() ?? [IDENTITY, this.#clip, 1];
    this.#target.push(RESTORE);
  }

  transform(...matrix) {
    this.#matrix = multiply(this.#matrix, matrix);
    this.#target.push({ run: (context) => context.transform(...matrix) });
  }

  /**
   * As `save` and `transform(a…f)`, for a page that slides: `homeX, homeY` is the translation
   * where it rests. Its calls are recorded as they would be drawn there, as a group.
   */
  beginSliding(a, b, c, d, e, f, homeX, homeY) {
    const shown = [a, b, c, d, e, f];
    if (this.#slides.length > 0) {
      this.#slides.push(null);
      this.save();
      return this.transform(...shown);
    }
    this.save();
    const home = multiply(this.#matrix, [a, b, c, d, homeX, homeY]);
    const moved = multiply(this.#matrix, shown);
    const group = {
      shown,
      home,
      offset: [moved[4] - home[4], moved[5] - home[5]],
      clip: this.#clip.box,
      alpha: this.#alpha,
      order: this.#drawCount++,
      steps: [],
      draws: [],
    };
    group.placeholder = { run: NOTHING, group };
    this.#steps.push(group.placeholder);
    this.#groups.push(group);
    this.#slides.push(group);
    this.#target = group.steps;
    this.#matrix = home;
    this.#clip = { ...this.#clip, box: UNBOUNDED };
  }

  endSliding() {
    const group = this.#slides.pop();
    if (group) {
      this.#target = this.#steps;
      group.draws = group.steps.filter((step) => step.key !== undefined);
      group.reach = group.draws.reduce((reach, { box }) => [
        Math.min(reach[0], box[0]),
        Math.min(reach[1], box[1]),
        Math.max(reach[2], box[2]),
        Math.max(reach[3], box[3]),
      ], [Infinity, Infinity, -Infinity, -Infinity]);
      if (group.draws.length === 0) group.reach = [0, 0, 0, 0];
    }
    this.restore();
  }

  clip(x, y, width, height) {
    const box = meet(this.#clip.box, boxOf(this.#matrix, x, y, x + width, y + height));
    // A turned clip is smaller than its box.
    const isBox = this.#clip.isBox && isUpright(this.#matrix);
    this.#clip = { box, isBox, key: `${this.#clip.key}${this.#textOfMatrix()} ${x} ${y} ${width} ${height};` };
    this.#target.push({
      run: (context) => {
        context.beginPath();
        context.rect(x, y, width, height);
        context.clip();
      },
    });
  }

  multiplyAlpha(alpha) {
    this.#alpha *= alpha;
    this.#target.push({ run: (context) => (context.globalAlpha *= alpha) });
  }

  drawRect(x, y, width, height, radius, ...paint) {
    const [right, bottom] = [x + width, y + height];
    // Corners rounder than the rectangle is wide bulge out of it.
    const bulge = Math.max(0, 2 * radius - Math.min(width, height));
    const bounds = [x - bulge, y - bulge, right + bulge, bottom + bulge];
    const step = this.#shape(`r${x} ${y} ${width} ${height} ${radius}`, bounds, ...paint, (context) => {
      if (radius <= 0) return context.rect(x, y, width, height);
      context.moveTo(x + radius, y);
      context.arcTo(right, y, right, bottom, radius);
      context.arcTo(right, bottom, x, bottom, radius);
      context.arcTo(x, bottom, x, y, radius);
      context.arcTo(x, y, right, y, radius);
    });
    const [fill] = paint;
    if (step && radius <= 0 && (fill & 0xff) === 0xff && this.#alpha === 1 && this.#clip.isBox && isUpright(this.#matrix)) {
      // Only the pixels that it covers whole: its edges are blended with what lies under them.
      const [left, top, right, bottom] = meet(this.#clip.box, boxOf(this.#matrix, x, y, x + width, y + height));
      step.cover = [Math.ceil(left), Math.ceil(top), Math.floor(right), Math.floor(bottom)];
      step.solid = { color: fill, holds: (pixel) => contains(step.cover, pixel) };
    }
  }

  drawEllipse(x, y, width, height, ...paint) {
    const radii = [Math.abs(width / 2), Math.abs(height / 2)];
    const bounds = [Math.min(x, x + width), Math.min(y, y + height), Math.max(x, x + width), Math.max(y, y + height)];
    const step = this.#shape(`e${x} ${y} ${width} ${height}`, bounds, ...paint, (context) => {
      context.ellipse(x + width / 2, y + height / 2, ...radii, 0, 0, 2 * Math.PI);
    });
    const [fill, stroke, strokeWidth] = paint;
    const isPlain = (fill & 0xff) === 0xff && (isClear(stroke) || strokeWidth <= 0);
    if (step && isPlain && this.#alpha === 1 && this.#clip.isBox && isUpright(this.#matrix)) {
      const [a, , , d, e, f] = this.#matrix;
      const [centreX, centreY] = [a * (x + width / 2) + e, d * (y + height / 2) + f];
      const [radiusX, radiusY] = [Math.abs(a) * radii[0], Math.abs(d) * radii[1]];
      const clip = this.#clip.box;
      const inside = ([px, py]) => ((px - centreX) / radiusX) ** 2 + ((py - centreY) / radiusY) ** 2 <= 1;
      // A pixel whose four corners are inside is covered whole.
      const holds = ([left, top, right, bottom]) =>
        contains(clip, [left, top, right, bottom]) && [[left, top], [right, top], [left, bottom], [right, bottom]].every(inside);
      step.solid = { color: fill, holds };
    }
  }

  /** `coordinates` (x, y, x, y…) is a view of the game's memory, valid during this call only. */
  drawPolygon(coordinates, ...paint) {
    const kept = coordinates.slice();
    const bounds = [Infinity, Infinity, -Infinity, -Infinity];
    for (let i = 0; i < kept.length; i += 2) {
      bounds[0] = Math.min(bounds[0], kept[i]);
      bounds[1] = Math.min(bounds[1], kept[i + 1]);
      bounds[2] = Math.max(bounds[2], kept[i]);
      bounds[3] = Math.max(bounds[3], kept[i + 1]);
    }
    if (kept.length === 0) return;
    this.#shape(`p${kept}`, bounds, ...paint, (context) => {
      for (let i = 0; i < kept.length; i += 2) context.lineTo(kept[i], kept[i + 1]);
    });
  }

  namePicture(id, path) {
    this.#pictureNames[id] = path;
  }

  drawPicture(id, x, y, width, height) {
    const path = this.#pictureNames[id];
    const picture = this.#pictures.get(path);
    if (!picture.isReady) this.#loading.add(picture.loaded);
    if (this.#loading.size > 0) return;
    const rect = { x, y, width, height };
    const placed = this.#pictures.place(path, rect, this.#matrix, { still: this.#target !== this.#steps, restScale: this.#rootScale });
    if (placed === LATER) return this.#loading.add(nextTask());
    if (!placed) return;
    const step = this.#draw(`i${placed.key} ${x} ${y} ${width} ${height}`, placed.box, (context, origin) => this.#pictures.draw(context, placed, rect, origin));
    if (!step) return;
    step.atScale = this.#pictureAtScale(path, rect, this.#matrix);
    step.runScaled = (context) => this.#pictures.draw(context, { bitmap: placed.bitmap }, rect);
  }

  /**
   * For a canvas `scale` times as fine, with its top left pixel at `origin` of the screen: how to
   * draw the picture there from a bitmap of its own size, or LATER, or null if it is too small.
   */
  #pictureAtScale(path, rect, matrix) {
    return (scale, [x, y] = [0, 0]) => {
      const placed = this.#pictures.place(path, rect, multiply([scale, 0, 0, scale, -scale * x, -scale * y], matrix), { still: true });
      if (!placed || placed === LATER) return placed;
      return (context) => this.#pictures.draw(context, placed, rect);
    };
  }

  drawText(text, x, y, size, color, chineseFirst) {
    if (isClear(color)) return;
    const width = (this.#width(text, chineseFirst) * size) / EM;
    const reach = OVERHANG * size;
    const bounds = [x - reach, y - ASCENT * size, x + width + reach, y + DESCENT * size];
    this.#draw(`t${chineseFirst ? "z" : ""}${x} ${y} ${size} ${color} ${text}`, boxOf(this.#matrix, ...bounds), (context) => {
      context.save();
      if (chineseFirst) context.font = CHINESE_FIRST_FONT;
      context.transform(size / EM, 0, 0, size / EM, x, y);
      context.fillStyle = css(color);
      context.fillText(text, 0, 0);
      context.restore();
    });
  }

  textWidth(text, size, chineseFirst) {
    return (this.#width(text, chineseFirst) * size) / EM;
  }

  /**
   * Fills what lies outside `left, top, width, height` (the game's root, in pixels) with the
   * colours at the root's edge beside it, so that the screen looks all of a piece.
   * `scale` is the root's pixels to a unit.
   */
  fillMargins(left, top, width, height, scale) {
    this.#rootScale = scale;
    const { width: canvasWidth, height: canvasHeight } = this.#glass;
    // A row or column that the root only partly covers shows the band through it, so the bands
    // take it, and their colours come from the outermost whole ones.
    const [inLeft, inTop] = [Math.ceil(left), Math.ceil(top)];
    const [inRight, inBottom] = [Math.floor(left + width), Math.floor(top + height)];
    const [middleX, middleY] = [Math.floor(left + width / 2), Math.floor(top + height / 2)];
    // Each band, with the pixel whose colour it takes. Each row of a side band goes on from the
    // root's pixel at its end, its `strip`, so that what meets the side, such as a lawn, carries on.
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
    this.#edges = { bands, inner: [inLeft, inTop, inRight, inBottom], key: `${left} ${top} ${width} ${height}` };
  }

  /**
   * Puts the groups of this frame on layers where nothing is drawn over them, and the others
   * among the calls of the game's canvas. Returns the boxes of the screen that layers cover, and
   * those where layers that came to rest were copied onto the canvas.
   */
  #showGroups(inner) {
    const isDrawnOver = (group, box) => this.#steps.some((step) => step.box && step.order > group.order && overlap(step.box, box));
    const onLayers = this.#layers.choose(this.#groups, inner, isDrawnOver);
    for (const group of this.#groups) if (!onLayers.includes(group)) this.#inline(group);
    for (const group of onLayers) {
      group.position = this.#steps.filter((step) => step.key !== undefined && step.order < group.order).length;
    }
    const { ended, covered, began } = this.#layers.show(onLayers, inner);
    this.beganSliding = began;
    // What a layer showed at rest is copied where the game's canvas shows it now. A page that
    // stopped short of its place is painted there anew.
    const copied = [];
    const hasStopped = onLayers.length < this.#groups.length;
    for (const layer of hasStopped ? [] : ended) {
      const draws = this.#layers.copyAtRest(layer, this.#context);
      copied.push(...draws.map(({ box }) => box));
      if (this.#layers.scale < 1) this.#soft.push(...draws.map(({ box }) => box));
      if (!this.#shown) continue;
      const { position } = layer.group;
      const isDrawnOverThere = this.#shown.slice(position).some(({ box }) => draws.some((draw) => overlap(draw.box, box)));
      this.#shown.splice(isDrawnOverThere ? this.#shown.length : position, 0, ...draws);
    }
    return { covered, copied, layered: onLayers };
  }

  /** Records the group's calls among the others, moved to where it is shown. */
  #inline(group) {
    const [x, y] = group.offset;
    const origin = [-x, -y];
    const moved = group.steps.map((step) => {
      if (!step.box) return step;
      const run = (context) => step.run(context, origin);
      const [left, top, right, bottom] = step.box;
      const box = meet(group.clip, [left + x, top + y, right + x, bottom + y]);
      if (area(box) <= 0) return { run: NOTHING, box: [0, 0, 0, 0], order: step.order };
      const atScale = step.atScale && ((scale) => step.atScale(scale, origin));
      return { run, box, order: step.order, key: `${step.key} +${x} ${y}`, clip: step.clip, atScale };
    });
    const at = this.#steps.indexOf(group.placeholder);
    this.#steps.splice(at, 1, { run: (context) => context.transform(...group.shown) }, ...moved);
  }

  /** The boxes whose pixels differ between the frame on the screen and `draws`. */
  #changes(draws, whole, layers) {
    const edgeKey = this.#edges?.key ?? null;
    if (!this.#shown || edgeKey !== this.#shownEdgeKey) {
      this.#shownEdgeKey = edgeKey;
      this.#edgeColors = {};
      return [whole];
    }
    const shown = this.#shown;
    const before = new Map();
    shown.forEach(({ key }, index) => before.set(key, [...(before.get(key) ?? []), index]));
    const kept = [];
    const added = [];
    draws.forEach(({ key }, index) => {
      if (before.get(key)?.pop() !== undefined) kept.push(key);
      else added.push(index);
    });
    const removed = [...before.values()].flat();
    // What comes or goes beneath an opaque rectangle that stays shows no change.
    const keptKeys = new Set(kept);
    const isHidden = (list, index) => {
      const { box } = list[index];
      for (let above = index + 1; above < list.length; above++) {
        const { cover, key } = list[above];
        if (cover && contains(cover, box) && keptKeys.has(key)) return true;
      }
      return false;
    };
    const changed = [
      ...added.filter((index) => !isHidden(draws, index)).map((index) => draws[index].box),
      ...removed.filter((index) => !isHidden(shown, index)).map((index) => shown[index].box),
    ];

    // Calls that stayed but changed places in the order would cover each other differently.
    const keptCount = new Map();
    for (const key of kept) keptCount.set(key, (keptCount.get(key) ?? 0) + 1);
    let next = 0;
    for (const { key } of this.#shown) {
      const count = keptCount.get(key);
      if (!count) continue;
      if (kept[next++] !== key) return [whole];
      keptCount.set(key, count - 1);
    }

    // A band is painted again when the pixels whose colours it takes may have changed. Where a page
    // slides, its colour changes when the page comes to rest: painting the canvas in between would
    // cost the slide a frame.
    for (const { box, sample: [x, y], strip = [x, y, x + 1, y + 1] } of this.#edges?.bands ?? []) {
      const meets = (region) => overlap(region, strip);
      if (!layers.covered.some(meets) && [...changed, ...layers.copied].some(meets)) changed.push(box);
    }
    return changed;
  }

  #shownEdgeKey = null;

  /**
   * How many of the first `draws` the backdrop shows. When much of the screen changes over a part
   * that stays, as when a veil fades in over a level or a page slides over another, that part is
   * kept as a bitmap, and copied rather than painted.
   */
  #stillUnder(draws, dirty, covers) {
    const { width, height } = this.#glass;
    const kept = this.#backdropKeys;
    if (kept.length > 0 && kept.length < draws.length && kept.every((key, index) => draws[index].key === key)) {
      return kept.length;
    }
    // One that does not fit this frame is kept for a later one that it may fit, as when a button
    // that was pressed to open a dialog is let go.
    const shown = this.#shown ?? [];
    let still = 0;
    while (still < draws.length && still < shown.length && draws[still].key === shown[still].key) still++;
    // What the calls after it leave to be seen of it.
    const seen = dirty.reduce((sum, region, index) => sum + area(region) - area(largestCover(covers[index], still)?.box ?? [0, 0, 0, 0]), 0);
    if (seen / (width * height) < BACKDROP_SHARE || still < BACKDROP_DRAWS || still === draws.length) return 0;

    const context = this.#backdropContext();
    this.#setDefaults(context);
    for (const step of this.#steps) if (!step.key || step.order < still) step.run(context);
    this.#backdropKeys = draws.slice(0, still).map((draw) => draw.key);
    return still;
  }

  /**
   * Paints again, from the last frame's calls, what was copied from a coarser layer: a strip a task,
   * while `isStill()`, so that a tap is not kept waiting.
   */
  async #paintSoft(isStill) {
    if (this.#soft.length === 0 || !this.#shown || this.#layers.isSliding) return;
    const { width, height } = this.#glass;
    const inner = this.#edges?.inner ?? [0, 0, width, height];
    const shown = this.#shown;
    const rows = Math.max(1, Math.floor(SOFT_STRIP_PIXELS / width));
    const strips = regions(this.#soft).flatMap(([left, top, right, bottom]) =>
      Array.from({ length: Math.ceil((bottom - top) / rows) }, (_, index) => [left, top + index * rows, right, Math.min(bottom, top + (index + 1) * rows)]),
    );
    this.#soft = [];
    for (const [index, strip] of strips.entries()) {
      if (!isStill() || this.#shown !== shown) return this.#soft.push(...strips.slice(index));
      this.#replay([strip], 0, [coversIn(shown, meet(strip, inner))], inner);
      await nextTask();
    }
  }

  /**
   * A screen at rest is the backdrop of any dialog that opens over it, so it is copied as one: a
   * copy costs a slow phone a fraction of painting it in the frame that the dialog opens in.
   */
  #readyBackdrop() {
    const shown = this.#shown;
    const keys = this.#backdropKeys;
    if (!shown || shown.length < BACKDROP_DRAWS || this.#layers.isSliding) return;
    if (keys.length === shown.length && keys.every((key, index) => shown[index].key === key)) return;
    this.#backdropContext().drawImage(this.#glass.canvas, 0, 0);
    this.#backdropKeys = shown.map((draw) => draw.key);
  }

  #backdropContext() {
    const { width, height } = this.#glass;
    this.#backdrop ??= document.createElement("canvas");
    Object.assign(this.#backdrop, { width, height });
    return this.#backdrop.getContext("2d", { alpha: false });
  }

  /**
   * Paints each region by the calls that show there: of those, `covers` holds the opaque
   * rectangles, which hide the calls before them. `inner` is what the bands leave of the screen.
   */
  #replay(dirty, still, covers, inner) {
    const context = this.#context;
    // One rectangle at a time: a clip of several makes the edges of shapes come out differently.
    dirty.forEach((region, index) => {
      const [left, top, right, bottom] = region;
      const seen = meet(region, inner);
      const isHidden = (step) => {
        const shown = meet(step.box, seen);
        return covers[index].some(({ order, box }) => order > step.order && contains(box, shown));
      };
      context.save();
      context.beginPath();
      context.rect(left, top, right - left, bottom - top);
      context.clip();
      if (still > 0) {
        const cover = largestCover(covers[index], still);
        for (const [x, y, right, bottom] of cover ? without(region, cover.box) : [region]) {
          context.drawImage(this.#backdrop, x, y, right - x, bottom - y, x, y, right - x, bottom - y);
        }
      }
      for (const step of this.#steps) {
        if (!step.box || (step.order >= still && overlap(region, step.box) && !isHidden(step))) step.run(context);
      }
      context.restore();
    });
    this.#paintMargins(dirty);
  }

  #paintMargins(dirty) {
    const bands = this.#edges?.bands ?? [];
    const context = this.#context;
    context.save();
    context.resetTransform();
    context.globalAlpha = 1;
    context.imageSmoothingEnabled = false;
    for (const { side, box, sample, strip } of bands) {
      if (!dirty.some((region) => overlap(region, box))) continue;
      context.fillStyle = this.#colorAt(sample);
      const [left, top, right, bottom] = box;
      if (strip) context.drawImage(context.canvas, strip[0], strip[1], 1, strip[3] - strip[1], left, top, right - left, bottom - top);
      else context.fillRect(left, top, right - left, bottom - top);
      this.#edgeColors[side] = context.fillStyle;
    }
    context.restore();
    if (bands.length > 0) this.#glass.showEdges(this.#edgeColors);
  }

  /**
   * The colour of the pixel at `[x, y]` of the frame just painted. Reading the canvas makes the
   * browser draw all that it has been given there and then, which on a slow phone takes longer
   * than the frame itself; when the last call to reach the pixel is a plain shape that covers it
   * whole, its colour is known without.
   */
  #colorAt([x, y]) {
    const pixel = [x, y, x + 1, y + 1];
    const color = this.#plainColorAt(this.#steps, pixel);
    if (color) return color;
    const [red, green, blue] = this.#context.getImageData(x, y, 1, 1).data;
    return `rgb(${red} ${green} ${blue})`;
  }

  /**
   * The colour of `pixel` if a plain shape of `steps` decides it. What a list shows at the edge
   * scrolls on past it, so beneath a list the page's own colour is taken: the last plain shape
   * there, outside any clip smaller than the root.
   */
  #plainColorAt(steps, pixel) {
    const [left, top, right, bottom] = this.#edges.inner;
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

  /** The previous frame's slides: whether each brings its page in, as judged when it began. */
  #slidesIn = [];

  /**
   * While pages slide, each band takes the colour of the page that comes in, where it will rest.
   * It is shown over the canvas rather than painted on it, since a slide's frames leave the canvas
   * alone; when the slide ends, the canvas's band is painted and the cover taken away together.
   */
  #coverBandsWhileSliding(groups) {
    // A slide that begins more than half away from its place brings its page in.
    this.#slidesIn = groups.map((group, index) => {
      const [x, y] = group.offset;
      const [left, top, right, bottom] = group.reach;
      return this.#slidesIn[index] ?? (2 * Math.abs(x) > right - left || 2 * Math.abs(y) > bottom - top);
    });
    const covers = [];
    const colors = { ...this.#edgeColors };
    for (const { side, box, sample } of groups.length > 0 ? this.#edges?.bands ?? [] : []) {
      const pixel = [sample[0], sample[1], sample[0] + 1, sample[1] + 1];
      const index = groups.findLastIndex((group) => group.draws.some((draw) => overlap(draw.box, pixel)));
      if (index < 0) continue;
      const color = this.#plainColorAt(this.#slidesIn[index] ? groups[index].draws : this.#steps, pixel);
      if (!color) continue;
      // A pixel over the root's edge: the browser blends an edge that falls between pixels.
      covers.push({ box: [box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1], color });
      colors[side] = color;
    }
    this.#glass.coverBands(covers);
    this.#glass.showEdges(colors);
  }

  /** Records the shape, and returns its step unless it draws nothing. */
  #shape(key, [left, top, right, bottom], fill, stroke, strokeWidth, trace) {
    const stroked = !isClear(stroke) && strokeWidth > 0;
    if (isClear(fill) && !stroked) return;
    const reach = stroked ? strokeWidth / 2 : 0;
    const box = boxOf(this.#matrix, left - reach, top - reach, right + reach, bottom + reach);
    return this.#draw(`${key} ${fill} ${stroked ? `${stroke} ${strokeWidth}` : ""}`, box, (context) => {
      context.beginPath();
      trace(context);
      context.closePath();
      if (!isClear(fill)) {
        context.fillStyle = css(fill);
        context.fill();
      }
      if (stroked) {
        context.strokeStyle = css(stroke);
        context.lineWidth = strokeWidth;
        context.stroke();
      }
    });
  }

  /** Records a drawing call that paints no more than `box`, unless it falls outside the clip. */
  #draw(key, [left, top, right, bottom], run) {
    if (this.#alpha <= 0) return;
    const box = meet(this.#clip.box, [left - BLUR, top - BLUR, right + BLUR, bottom + BLUR]);
    if (area(box) <= 0) return;
    const order = this.#drawCount++;
    const step = { run, box, order, key: `${key} ${this.#textOfMatrix()} ${this.#alpha} ${this.#clip.key}`, clip: this.#clip.box };
    this.#target.push(step);
    return step;
  }

  #textOfMatrix() {
    if (this.#matrixText.matrix !== this.#matrix) this.#matrixText = { matrix: this.#matrix, text: String(this.#matrix) };
    return this.#matrixText.text;
  }

  #width(text, chineseFirst) {
    const key = `${chineseFirst ? "z" : "l"}${text}`;
    let width = this.#widths.get(key);
    if (width === undefined) {
      if (this.#widths.size > MOST_WIDTHS) this.#widths.clear();
      const context = this.#context;
      context.font = chineseFirst ? CHINESE_FIRST_FONT : DEFAULT_FONT;
      width = context.measureText(text).width;
      context.font = DEFAULT_FONT;
      this.#widths.set(key, width);
    }
    return width;
  }

  #setDefaults(context = this.#context) {
    context.font = DEFAULT_FONT;
    context.textRendering = "geometricPrecision";
    context.lineJoin = "round";
  }
}
