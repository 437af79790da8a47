// The drawing calls of engine::Canvas, recorded rather than drawn. Colours arrive as 0xRRGGBBAA.
//
// Every drawing call is recorded with the box that it covers and a key of all that decides its
// pixels, so that a frame can be compared with the one on the screen (changes.js), and a page that
// slides is recorded as a group, as it would be drawn where it rests (layers.js). A frame waits
// for pictures that have not loaded: it lists them, and is shown only once they have.

import { area, boxOf, contains, IDENTITY, meet, multiply } from "./boxes.js";
import { CHINESE_FIRST_FAMILIES, FONT_FAMILIES } from "./fonts.js";
import { LATER } from "./pictures.js";
import { nextTask } from "./tasks.js";

/** Text is set at one size and scaled, which keeps its width proportional to its size. */
const EM = 64;
const DEFAULT_FONT = `bold ${EM}px ${FONT_FAMILIES}`;
const CHINESE_FIRST_FONT = `bold ${EM}px ${CHINESE_FIRST_FAMILIES}`;
/** How far antialiasing, and text that overhangs its box, may reach, in pixels and in ems. */
export const BLUR = 2;
const ASCENT = 1.2;
const DESCENT = 0.5;
const OVERHANG = 0.3;
const MOST_WIDTHS = 4000;

/** What a group's calls may reach before the clips within it. */
const UNBOUNDED = [-Infinity, -Infinity, Infinity, Infinity];
export const NOTHING = () => {};
/** Steps without a box are never changed once recorded, so these two serve every frame. */
const SAVE = { run: (context) => context.save() };
const RESTORE = { run: (context) => context.restore() };

const isClear = (color) => (color & 0xff) === 0;
export const css = (color) => `#${color.toString(16).padStart(8, "0")}`;
/** Whether the transform keeps rectangles upright, so that a box is their exact shape. */
const isUpright = ([, b, c]) => b === 0 && c === 0;

/** What every context that the recorded calls run on starts from. */
export function setDefaults(context) {
  context.font = DEFAULT_FONT;
  context.textRendering = "geometricPrecision";
  context.lineJoin = "round";
}

export class Recording {
  #glass;
  #pictures;
  #context;
  /** The pictures' paths, by the number that the game gave each. */
  #pictureNames = [];
  #widths = new Map();
  /** The root's pixels to a unit, as of the frame before: most pictures rest at that scale. */
  #rootScale = 0;
  /**
   * The frame being recorded, or else the last: its `steps` (state changes, and drawing calls with
   * their `box` and `key`), its `groups` (one for each page that slides), the promises of the
   * pictures that it waits for (`loading`), and the root's place (`root`, from `fillMargins`).
   */
  frame = null;
  // The state while recording.
  /** Where steps are recorded: the frame's steps, or the steps of the group that slides. */
  #target = null;
  /** For each `beginSliding`, its group, or null if it is within one. */
  #slides = [];
  #drawCount = 0;
  #matrix = IDENTITY;
  /** `#matrix` as text, made once for all the calls under it: it is part of every key. */
  #matrixText = { matrix: null, text: "" };
  #clip = null;
  #alpha = 1;
  #saved = [];

  /** `context` is the game's canvas's, which measures text. */
  constructor(glass, pictures, context) {
    this.#glass = glass;
    this.#pictures = pictures;
    this.#context = context;
  }

  /**
   * Records what `draw` draws as the frame, giving each task `rasteringMs` to make its pictures in,
   * or the pictures' own share if that is undefined.
   */
  record(draw, rasteringMs) {
    const { width, height } = this.#glass;
    this.frame = { steps: [], groups: [], loading: new Set(), root: null };
    this.#target = this.frame.steps;
    this.#slides = [];
    this.#drawCount = 0;
    [this.#matrix, this.#clip, this.#alpha, this.#saved] = [IDENTITY, { box: [0, 0, width, height], isBox: true, key: "" }, 1, []];
    this.#pictures.startFrame(rasteringMs);
    draw();
    return this.frame;
  }

  /** As `record`, but returns the frame that `draw` draws and keeps the one before as the frame. */
  recordAside(draw, rasteringMs) {
    const kept = this.frame;
    try {
      return this.record(draw, rasteringMs);
    } finally {
      this.frame = kept;
      this.#target = kept?.steps ?? null;
    }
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
    this.frame.steps.push(group.placeholder);
    this.frame.groups.push(group);
    this.#slides.push(group);
    this.#target = group.steps;
    this.#matrix = home;
    this.#clip = { ...this.#clip, box: UNBOUNDED };
  }

  endSliding() {
    const group = this.#slides.pop();
    if (group) {
      this.#target = this.frame.steps;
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
    const { loading } = this.frame;
    if (!picture.isReady) loading.add(picture.loaded);
    if (loading.size > 0) return;
    const rect = { x, y, width, height };
    const placed = this.#pictures.place(path, rect, this.#matrix, { still: this.#target !== this.frame.steps, restScale: this.#rootScale });
    if (placed === LATER) return loading.add(nextTask());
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
   * Asks for what lies outside `left, top, width, height` (the game's root, in pixels) to be
   * filled with the colours at the root's edge beside it (bands.js). `scale` is the root's pixels
   * to a unit.
   */
  fillMargins(left, top, width, height, scale) {
    this.#rootScale = scale;
    this.frame.root = [left, top, width, height];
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
}
