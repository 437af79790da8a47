// The bands: what a screen of another shape than the root shows beside it, in the colours at the
// root's edge, so that the screen looks all of a piece. The page around the game's area takes
// those colours too.
//
// A band's colour comes from the plain shape drawn last over the pixel that it takes it from, and
// the canvas is read back only when none is and nothing slides: reading it makes the browser draw
// all that it has been given there and then, which on a slow phone takes longer than the frame
// itself. While pages slide on layers, each band follows the pages on the screen: where a layer's
// page covers the root's edge, the band beside it goes on from that page as it would at rest
// (`PageBands`), and elsewhere the game's canvas shows its own band, of the page beneath.

import { area, contains, meet, overlap } from "./boxes.js";
import { BLUR, css } from "./recording.js";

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
   * may have changed or been `copied` there from a layer. Under a page that slides, the canvas's
   * band shows wherever the page leaves the root's edge.
   */
  withChanged(edges, changed, copied) {
    const all = [...changed];
    for (const { box, sample: [x, y], strip = [x, y, x + 1, y + 1] } of edges?.bands ?? []) {
      if ([...all, ...copied].some((region) => overlap(region, strip))) all.push(box);
    }
    return all;
  }

  /**
   * Paints the bands that meet `dirty` on the game's canvas, from the frame's `steps`. While pages
   * slide, the canvas is not read: a colour that no plain shape decides is copied from its pixel.
   */
  paint(edges, steps, dirty, isSliding) {
    const bands = edges?.bands ?? [];
    const context = this.#context;
    context.save();
    context.resetTransform();
    context.globalAlpha = 1;
    context.imageSmoothingEnabled = false;
    for (const { side, box, sample, strip } of bands) {
      if (!dirty.some((region) => overlap(region, box))) continue;
      const color = isSliding ? plainColorAt(steps, pixelAt(sample), edges.inner) : this.#colorAt(steps, sample, edges.inner);
      const [left, top, right, bottom] = box;
      const [x, y, width, height] = strip ? [strip[0], strip[1], 1, strip[3] - strip[1]] : [...sample, 1, 1];
      if (color) context.fillStyle = color;
      if (color && !strip) context.fillRect(left, top, right - left, bottom - top);
      else context.drawImage(context.canvas, x, y, width, height, left, top, right - left, bottom - top);
      if (color) this.#colors[side] = context.fillStyle;
    }
    context.restore();
    if (bands.length > 0) this.#glass.showEdges(this.#colors);
  }

  /** The colour of the pixel at `[x, y]` of the frame just painted. */
  #colorAt(steps, [x, y], inner) {
    const color = plainColorAt(steps, pixelAt([x, y]), inner);
    if (color) return color;
    const [red, green, blue] = this.#context.getImageData(x, y, 1, 1).data;
    return `rgb(${red} ${green} ${blue})`;
  }

  /**
   * While pages slide, the page around the game's area takes the colour of the page at each band's
   * pixel: of the topmost of `groups` whose layer covers it there (`covered`), if a plain shape
   * decides it, or else the canvas's.
   */
  showWhileSliding(edges, groups, covered) {
    if (groups.length === 0) return;
    const colors = { ...this.#colors };
    for (const { side, sample } of edges?.bands ?? []) {
      const index = covered.findLastIndex((box) => contains(box, pixelAt(sample)));
      if (index < 0) continue;
      // A side band goes on from the page's edge, moved along it with the page.
      const [x, y] = isSide(side) ? [sample[0], sample[1] - groups[index].offset[1]] : sample;
      colors[side] = plainColorAt(groups[index].draws, pixelAt([x, y]), edges.inner) ?? colors[side];
    }
    this.#glass.showEdges(colors);
  }
}

const pixelAt = ([x, y]) => [x, y, x + 1, y + 1];
const isSide = (side) => side === "left" || side === "right";

/**
 * What a page on a layer shows in the bands while it slides: where it covers the root's edge, the
 * band beside goes on from it as it would if the page rested there, moved along the edge with it.
 * So the pixels that its bands take at rest are copied from its layer's bitmap once, when that is
 * painted, onto small canvases of their own: the column at the root's edge for a side band, the
 * band's one pixel above and below. The page's pixels that pass the root's edge as it slides
 * across are not taken: stretched over a band, they would flicker.
 */
export class PageBands {
  #glass;
  /** Its part of each band, by side. */
  #pieces = new Map();
  /** The key of the bands that the pixels were taken for. */
  #key = null;

  constructor(glass) {
    this.#glass = glass;
  }

  /** Copies from `bitmap`, the page where it rests at `scale` times the canvas's pixels, what the bands of `edges` take. */
  take(bitmap, scale, edges) {
    this.#key = edges?.key ?? null;
    const [inLeft, inTop, inRight, inBottom] = edges?.inner ?? [];
    // The bitmap's outermost whole pixels within the root's.
    const [left, top] = [Math.ceil(inLeft * scale), Math.ceil(inTop * scale)];
    const [right, bottom] = [Math.floor(inRight * scale) - 1, Math.floor(inBottom * scale) - 1];
    const sources = {
      left: () => [left, 0, 1, bitmap.height],
      right: () => [right, 0, 1, bitmap.height],
      top: ([x]) => [Math.floor(x * scale), top, 1, 1],
      bottom: ([x]) => [Math.floor(x * scale), bottom, 1, 1],
    };
    for (const { side, sample } of edges?.bands ?? []) {
      const [x, y, width, height] = sources[side](sample);
      const { canvas } = this.#piece(side);
      Object.assign(canvas, { width, height });
      canvas.getContext("2d").drawImage(bitmap, x, y, width, height, 0, 0, width, height);
    }
  }

  /**
   * Shows the bands' parts beside the page of `group`, which slides, where it covers the root's
   * edge. Each part is laid out as at rest and moved as the layer is, by the browser.
   */
  show(edges, group) {
    const bands = edges && edges.key === this.#key ? edges.bands : [];
    const { width, height } = this.#glass;
    // Where the page shows: its calls' boxes reach past it as far as their antialiasing may.
    const [fromX, fromY, toX, toY] = group.reach;
    const [x, y] = group.offset;
    const root = meet(group.clip, edges?.inner ?? group.clip);
    const atRest = meet(root, [fromX + BLUR, fromY + BLUR, toX - BLUR, toY - BLUR]);
    const [shownLeft, shownTop, shownRight, shownBottom] = meet(root, [atRest[0] + x, atRest[1] + y, atRest[2] + x, atRest[3] + y]);
    for (const [side, piece] of this.#pieces) {
      const band = bands.find((band) => band.side === side);
      const [inLeft, inTop, inRight, inBottom] = edges?.inner ?? [];
      const covers = band && {
        left: shownLeft <= inLeft && shownRight > inLeft,
        right: shownRight >= inRight && shownLeft < inRight,
        top: shownTop <= inTop && shownBottom > inTop,
        bottom: shownBottom >= inBottom && shownTop < inBottom,
      }[side];
      if (!covers) {
        piece.hide();
        continue;
      }
      // A pixel over the root's edge, since the browser blends an edge that falls between pixels.
      const [left, top, right, bottom] = band.box;
      const box = { left: [left, top, right + 1, bottom], right: [left - 1, top, right, bottom], top: [left, top, right, bottom + 1], bottom: [left, top - 1, right, bottom] }[side];
      // A side band's column is as tall as the screen, and moves with the page along the edge; the
      // colour above or below the root spans the page's columns, and out to the screen's sides
      // where the page reaches the root's.
      const [from, to] = [atRest[0] <= inLeft ? 0 : atRest[0], atRest[2] >= inRight ? width : atRest[2]];
      const along = isSide(side) ? [0, -box[1], box[2] - box[0], height] : [from - box[0], 0, to - from, box[3] - box[1]];
      piece.show(box, along, isSide(side) ? [0, y] : [x, 0]);
    }
  }

  hide() {
    for (const piece of this.#pieces.values()) piece.hide();
  }

  remove() {
    for (const { element } of this.#pieces.values()) element.remove();
    this.#pieces.clear();
  }

  #piece(side) {
    if (!this.#pieces.has(side)) this.#pieces.set(side, new BandPiece(this.#glass));
    return this.#pieces.get(side);
  }
}

/** A page's part of one band: a small canvas in a box of the screen that clips it. */
class BandPiece {
  #glass;
  element = document.createElement("div");
  canvas = document.createElement("canvas");
  #layout = null;
  #transform = null;
  #isShown = false;

  constructor(glass) {
    this.#glass = glass;
    this.element.className = "band";
    Object.assign(this.element.style, { position: "absolute", overflow: "hidden", pointerEvents: "none", visibility: "hidden" });
    Object.assign(this.canvas.style, { position: "absolute", willChange: "transform" });
    this.element.append(this.canvas);
    glass.element.append(this.element);
  }

  /**
   * Shows it over `box` of the screen, with its canvas over `[left, top, width, height]` of that
   * box and moved by `[x, y]`, all in the game canvas's pixels. A layout that stays is left alone,
   * so that the browser only moves the canvas.
   */
  show(box, [left, top, width, height], [x, y]) {
    const px = (value) => `${value / this.#glass.pixelRatio}px`;
    const layout = `${box} ${left} ${top} ${width} ${height} ${this.#glass.pixelRatio}`;
    if (layout !== this.#layout) {
      this.#layout = layout;
      const [boxLeft, boxTop, boxRight, boxBottom] = box;
      Object.assign(this.element.style, { left: px(boxLeft), top: px(boxTop), width: px(boxRight - boxLeft), height: px(boxBottom - boxTop) });
      Object.assign(this.canvas.style, { left: px(left), top: px(top), width: px(width), height: px(height) });
    }
    const transform = `translate(${px(x)}, ${px(y)})`;
    if (transform !== this.#transform) this.canvas.style.transform = this.#transform = transform;
    this.#setShown(true);
  }

  hide() {
    this.#setShown(false);
  }

  #setShown(isShown) {
    if (isShown !== this.#isShown) this.element.style.visibility = isShown ? "" : "hidden";
    this.#isShown = isShown;
  }
}
