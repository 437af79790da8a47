// The area that the game is shown in: clear of notches, and fixed to the phone rather than to the
// page. Turning the phone is a move in this game, so the picture has to turn with it.

/**
 * The game's canvas, which every frame paints, is no finer than this: at three pixels to the point
 * it would have 2.25 times the pixels of two. What stands still is shown at up to the finer density
 * (fine.js), which is as fine as a phone's text.
 */
const MOST_PIXELS_PER_POINT = 2;
const MOST_FINE_PIXELS_PER_POINT = 3;

export class Glass {
  #safeArea = document.getElementById("safe-area");
  #element = document.getElementById("glass");
  #pageTurn = 0;
  #pixelRatio = 1;
  #finePixelRatio = 1;
  #edges = {};
  #themeColor = document.querySelector('meta[name="theme-color"]');

  canvas = document.getElementById("canvas");
  /** What holds the canvas, and whatever lies over it. */
  element = this.#element;
  /** The canvas's size in device pixels. */
  width = 0;
  height = 0;

  /** The canvas's pixels to a point of the page. */
  get pixelRatio() {
    return this.#pixelRatio;
  }

  /** The pixels to a point of the canvas that shows the game while it stands still. */
  get finePixelRatio() {
    return this.#finePixelRatio;
  }

  /** Calls `onResize` now, and whenever the picture has to be made anew. */
  watch(onResize) {
    const update = () => {
      this.#fit();
      onResize();
    };
    new ResizeObserver(update).observe(this.#safeArea);
    addEventListener("resize", update);
    addEventListener("orientationchange", update);
    this.canvas.addEventListener("contextrestored", update);
    update();
  }

  /** Gives the page around the canvas the colours of the canvas's edges: `top`, `bottom`, … */
  showEdges(colors) {
    const top = colors.top ?? colors.left;
    const bottom = colors.bottom ?? colors.right;
    if (!top || !bottom || (top === this.#edges.top && bottom === this.#edges.bottom)) return;
    this.#edges = { top, bottom };
    document.documentElement.style.setProperty("--edge-top", top);
    document.documentElement.style.setProperty("--edge-bottom", bottom);
    this.#themeColor.content = top;
  }

  /** Where a pointer event happened, in the canvas's pixels. */
  pointOf({ clientX, clientY }) {
    const box = this.#element.getBoundingClientRect();
    const x = clientX - (box.left + box.right) / 2;
    const y = clientY - (box.top + box.bottom) / 2;
    const fromCentre = new DOMMatrix()
      .scale(this.#pixelRatio)
      .rotate(this.#pageTurn)
      .transformPoint({ x, y });
    return { x: this.width / 2 + fromCentre.x, y: this.height / 2 + fromCentre.y };
  }

  #fit() {
    // Unlike screen.orientation, this is absent on a desktop, whose turned monitor is upright.
    this.#pageTurn = window.orientation ?? 0;
    this.#pixelRatio = Math.min(devicePixelRatio, MOST_PIXELS_PER_POINT);
    this.#finePixelRatio = Math.max(this.#pixelRatio, Math.min(devicePixelRatio, MOST_FINE_PIXELS_PER_POINT));
    let { width, height } = this.#safeArea.getBoundingClientRect();
    if (this.#pageTurn % 180 !== 0) [width, height] = [height, width];
    this.width = Math.max(1, Math.round(width * this.#pixelRatio));
    this.height = Math.max(1, Math.round(height * this.#pixelRatio));
    Object.assign(this.#element.style, {
      width: `${this.width / this.#pixelRatio}px`,
      height: `${this.height / this.#pixelRatio}px`,
      transform: `translate(-50%, -50%) rotate(${-this.#pageTurn}deg)`,
    });
  }
}
