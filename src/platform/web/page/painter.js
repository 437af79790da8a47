// Shows the frames that the game draws, on a 2D canvas.
//
// A frame is recorded first (recording.js) and shown only once all its pictures have loaded. Until
// then the frame before it stays on the screen, so nothing ever pops in. Then only what differs
// from the frame on the screen is painted again (changes.js), partly from a bitmap of what stays
// (backdrop.js), and the bands beside the root with it (bands.js). A page that slides is moved
// whole, on a layer of its own (layers.js). What stands still is sharpened (fine.js), and what the
// next frames may want is readied (ahead.js), while nothing moves.

import { paintPagesAhead } from "./ahead.js";
import { Backdrop } from "./backdrop.js";
import { Bands, bandsAround } from "./bands.js";
import { area, meet, overlap, regions } from "./boxes.js";
import { changedBoxes, coversIn, replay } from "./changes.js";
import { FineCanvas } from "./fine.js";
import { Layers } from "./layers.js";
import { NOTHING, Recording, setDefaults } from "./recording.js";
import { nextTask } from "./tasks.js";

/** What is painted again in a task once all is still, in pixels: a few milliseconds' work on a slow phone. */
const SOFT_STRIP_PIXELS = 200_000;

export class Painter extends Recording {
  #glass;
  #pictures;
  #context;
  #layers;
  #fine;
  #bands;
  #backdrop;
  /** Boxes of the game's canvas copied from a coarser layer, to be painted again once all is still. */
  #soft = [];
  /** The drawing calls of the frame on the screen, or null if the screen must be painted whole. */
  #shown = null;
  /** The bands of the last frame recorded (bands.js), or null. */
  #edges = null;
  /** Whether the last `paint` changed the screen, and whether it put a page that slides on a layer. */
  drew = false;
  beganSliding = false;
  /**
   * The pages that the game may slide in next, if it says: `count()` of them, each drawn by
   * `draw(index)` as it would rest.
   */
  pagesAhead = null;

  constructor(glass, pictures) {
    const context = glass.canvas.getContext("2d", { alpha: false });
    super(glass, pictures, context);
    this.#glass = glass;
    this.#pictures = pictures;
    this.#context = context;
    this.#layers = new Layers(glass, setDefaults);
    this.#fine = new FineCanvas(glass, pictures, setDefaults);
    this.#bands = new Bands(glass, context);
    this.#backdrop = new Backdrop(glass);
    glass.canvas.addEventListener("contextrestored", () => {
      setDefaults(context);
      this.#forgetScreen();
    });
    setDefaults(context);
  }

  /**
   * Shows what `record` draws. Returns null if that is final, or else a promise of the moment when
   * it is worth drawing again.
   */
  paint(record) {
    const { canvas, width, height } = this.#glass;
    this.drew = false;
    this.beganSliding = false;
    const frame = this.record(record);
    const edges = (this.#edges = frame.root && bandsAround(frame.root, width, height));
    if (frame.loading.size > 0) return Promise.all(frame.loading);

    // Resizing clears the canvas, so it waits until there is something to show.
    if (canvas.width !== width || canvas.height !== height) {
      Object.assign(canvas, { width, height });
      setDefaults(this.#context);
      this.#forgetScreen();
    }
    // The bands are painted over all that lies outside the root's whole pixels.
    const inner = edges?.inner ?? [0, 0, width, height];
    const layers = this.#showGroups(frame, inner, edges);
    const draws = frame.steps.filter((step) => step.key !== undefined);
    const changed = regions(this.#changes(edges, draws, [0, 0, width, height], layers));
    if (changed.length > 0) {
      const covers = changed.map((region) => coversIn(draws, meet(region, inner)));
      const still = this.#backdrop.stillUnder(frame.steps, draws, this.#shown, changed, covers);
      this.#repaint(changed, covers, inner, still);
    }
    this.#bands.showWhileSliding(edges, layers.layered, layers.covered);
    const onLayers = layers.covered.length > 0;
    this.#fine.update(onLayers ? null : frame.steps, onLayers || layers.copied.length > 0 ? null : changed, inner);
    this.#shown = draws;
    this.drew = true;
    return this.#pictures.endFrame() ? null : Promise.resolve();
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
        if (!this.#layers.isSliding) this.#backdrop.keep(this.#shown);
        if (!this.pagesAhead || !this.#shown || this.#layers.isSliding) return;
        return paintPagesAhead(this.pagesAhead, this, this.#layers, isStill);
      })
      .then(() => isStill() && this.#fine.sharpen(isStill))
      .catch((error) => console.warn(error));
    // Only a slide's first frame is the worse for a layer that is not ready.
    this.#layers.ready(isStill).catch((error) => console.warn(error));
  }

  /** What a canvas made anew shows: nothing that the frames before painted. */
  #forgetScreen() {
    this.#layers.clear();
    this.#shown = null;
    this.#backdrop.clear();
    this.#soft = [];
  }

  /** Paints the regions of `dirty` by the last frame's calls, and the bands that they meet. */
  #repaint(dirty, covers, inner, still = 0) {
    const { steps } = this.frame;
    replay(this.#context, steps, dirty, covers, inner, still, this.#backdrop.canvas);
    this.#bands.paint(this.#edges, steps, dirty, this.#layers.isSliding);
  }

  /**
   * Puts the groups of the frame on layers where nothing is drawn over them, with the bands of
   * `edges` beside them, and the others among the calls of the game's canvas. Returns the boxes of the screen that layers cover, and those
   * where layers that came to rest were copied onto the canvas.
   */
  #showGroups({ steps, groups }, inner, edges) {
    const isDrawnOver = (group, box) => steps.some((step) => step.box && step.order > group.order && overlap(step.box, box));
    const onLayers = this.#layers.choose(groups, inner, isDrawnOver);
    for (const group of groups) if (!onLayers.includes(group)) inline(steps, group);
    for (const group of onLayers) {
      group.position = steps.filter((step) => step.key !== undefined && step.order < group.order).length;
    }
    const { ended, covered, began } = this.#layers.show(onLayers, inner, edges);
    this.beganSliding = began;
    // What a layer showed at rest is copied where the game's canvas shows it now. A page that
    // stopped short of its place is painted there anew.
    const copied = [];
    const hasStopped = onLayers.length < groups.length;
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

  /** The boxes whose pixels differ between the frame on the screen and `draws`. */
  #changes(edges, draws, whole, layers) {
    if (!this.#shown || this.#bands.moved(edges)) {
      this.#bands.forget(edges);
      return [whole];
    }
    const changed = changedBoxes(this.#shown, draws);
    return changed ? this.#bands.withChanged(edges, changed, layers.copied) : [whole];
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
      this.#repaint([strip], [coversIn(shown, meet(strip, inner))], inner);
      await nextTask();
    }
  }
}

/** Records the group's calls among the frame's `steps`, moved to where it is shown. */
function inline(steps, group) {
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
  const at = steps.indexOf(group.placeholder);
  steps.splice(at, 1, { run: (context) => context.transform(...group.shown) }, ...moved);
}
