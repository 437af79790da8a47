const SVG = "image/svg+xml";
const ALIGNMENT = { Min: 0, Mid: 0.5, Max: 1 };
/** Where pictures are drawn to lay them out. */
let scratch = null;

/** One SVG. Loading it takes a moment; after that it can be rasterised at once, at any size. */
export class Picture {
  #image = new Image();
  #size;
  #aspectRule;

  isReady = false;
  #isLaidOut = false;

  constructor(path, source) {
    const svg = new DOMParser().parseFromString(source, SVG).documentElement;
    const box = svg.viewBox.baseVal;
    this.#size = box?.width ? box : { width: svg.width.baseVal.value, height: svg.height.baseVal.value };
    this.#aspectRule = svg.getAttribute("preserveAspectRatio") ?? "xMidYMid";

    // Browsers disagree on how an SVG fits a box on a canvas, so it is always stretched, and the
    // fitting is done here.
    svg.setAttribute("preserveAspectRatio", "none");
    svg.setAttribute("width", this.#size.width);
    svg.setAttribute("height", this.#size.height);
    const text = new XMLSerializer().serializeToString(svg);
    this.#image.src = `data:${SVG},${encodeURIComponent(text)}`;
    this.loaded = this.#image.decode().then(
      () => (this.isReady = true),
      () => Promise.reject(new Error(`${path} could not be decoded`)),
    );
  }

  /** A bitmap of `pixels` that shows the picture in a viewport with the shape of `viewport`. */
  rasterise(viewport, pixels) {
    const bitmap = Object.assign(document.createElement("canvas"), pixels);
    const context = bitmap.getContext("2d");
    context.scale(pixels.width / viewport.width, pixels.height / viewport.height);
    context.drawImage(this.#image, ...this.#placeIn(viewport));
    this.#isLaidOut = true;
    return bitmap;
  }

  /**
   * The first drawing of an SVG lays it out, which costs more than rasterising it again at any size:
   * this does that ahead of the frame that first shows it. The picture must be ready.
   */
  layOut() {
    if (this.#isLaidOut) return;
    this.#isLaidOut = true;
    scratch ??= Object.assign(document.createElement("canvas"), { width: 2, height: 2 }).getContext("2d");
    scratch.drawImage(this.#image, 0, 0, 2, 2);
    // Which lets the canvas forget the drawing, and the picture with it.
    scratch.clearRect(0, 0, 2, 2);
  }

  #placeIn({ width, height }) {
    const alignment = /x(\w{3})Y(\w{3})/.exec(this.#aspectRule);
    if (!alignment) return [0, 0, width, height];
    const choose = this.#aspectRule.includes("slice") ? Math.max : Math.min;
    const scale = choose(width / this.#size.width, height / this.#size.height);
    const [shownWidth, shownHeight] = [this.#size.width * scale, this.#size.height * scale];
    const left = (width - shownWidth) * ALIGNMENT[alignment[1]];
    const top = (height - shownHeight) * ALIGNMENT[alignment[2]];
    return [left, top, shownWidth, shownHeight];
  }
}
