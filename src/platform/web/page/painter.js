// The drawing calls of engine::Canvas, on a 2D canvas. Colours arrive as 0xRRGGBBAA.
//
// A frame is recorded first and shown only once all its pictures have loaded. Until then the
// frame before it stays on the screen, so nothing ever pops in.

import { FONT_FAMILIES } from "./fonts.js";

/** Text is set at one size and scaled, which keeps its width proportional to its size. */
const EM = 64;

const isClear = (color) => (color & 0xff) === 0;
const css = (color) => `#${color.toString(16).padStart(8, "0")}`;

export class Painter {
  #glass;
  #pictures;
  #context;
  #steps = [];
  #loading = new Set();
  /** Whether the last `paint` changed the screen. */
  drew = false;

  constructor(glass, pictures) {
    this.#glass = glass;
    this.#pictures = pictures;
    this.#context = glass.canvas.getContext("2d", { alpha: false });
    this.#setDefaults();
  }

  /**
   * Shows what `record` draws. Returns null if that is final, or else a promise of the moment when
   * it is worth drawing again.
   */
  paint(record) {
    this.#steps = [];
    this.#loading.clear();
    this.drew = false;
    record();
    if (this.#loading.size > 0) return Promise.all(this.#loading);

    // Resizing clears the canvas, so it waits until there is something to show.
    const { canvas, width, height } = this.#glass;
    if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
    this.#setDefaults();
    for (const step of this.#steps) step(this.#context);
    this.drew = true;
    return this.#pictures.endFrame() ? null : Promise.resolve();
  }

  save() {
    this.#steps.push((context) => context.save());
  }

  restore() {
    this.#steps.push((context) => context.restore());
  }

  transform(...matrix) {
    this.#steps.push((context) => context.transform(...matrix));
  }

  clip(...rect) {
    this.#steps.push((context) => {
      context.beginPath();
      context.rect(...rect);
      context.clip();
    });
  }

  multiplyAlpha(alpha) {
    this.#steps.push((context) => (context.globalAlpha *= alpha));
  }

  drawRect(x, y, width, height, radius, ...paint) {
    const [right, bottom] = [x + width, y + height];
    this.#shape(...paint, (context) => {
      if (radius <= 0) return context.rect(x, y, width, height);
      context.moveTo(x + radius, y);
      context.arcTo(right, y, right, bottom, radius);
      context.arcTo(right, bottom, x, bottom, radius);
      context.arcTo(x, bottom, x, y, radius);
      context.arcTo(x, y, right, y, radius);
    });
  }

  drawEllipse(x, y, width, height, ...paint) {
    const radii = [Math.abs(width / 2), Math.abs(height / 2)];
    this.#shape(...paint, (context) => {
      context.ellipse(x + width / 2, y + height / 2, ...radii, 0, 0, 2 * Math.PI);
    });
  }

  /** `coordinates` (x, y, x, y…) is a view of the game's memory, valid during this call only. */
  drawPolygon(coordinates, ...paint) {
    const kept = coordinates.slice();
    this.#shape(...paint, (context) => {
      for (let i = 0; i < kept.length; i += 2) context.lineTo(kept[i], kept[i + 1]);
    });
  }

  drawPicture(path, x, y, width, height) {
    const picture = this.#pictures.get(path);
    if (!picture.isReady) this.#loading.add(picture.loaded);
    this.#steps.push((context) => this.#pictures.draw(context, path, { x, y, width, height }));
  }

  drawText(text, x, y, size, color) {
    this.#steps.push((context) => {
      context.save();
      context.transform(size / EM, 0, 0, size / EM, x, y);
      context.fillStyle = css(color);
      context.fillText(text, 0, 0);
      context.restore();
    });
  }

  textWidth(text, size) {
    return (this.#context.measureText(text).width * size) / EM;
  }

  #shape(fill, stroke, strokeWidth, trace) {
    this.#steps.push((context) => {
      context.beginPath();
      trace(context);
      context.closePath();
      if (!isClear(fill)) {
        context.fillStyle = css(fill);
        context.fill();
      }
      if (!isClear(stroke) && strokeWidth > 0) {
        context.strokeStyle = css(stroke);
        context.lineWidth = strokeWidth;
        context.stroke();
      }
    });
  }

  #setDefaults() {
    this.#context.font = `bold ${EM}px ${FONT_FAMILIES}`;
    this.#context.textRendering = "geometricPrecision";
    this.#context.lineJoin = "round";
  }
}
