// What differs between a frame and the one on the screen, and painting only that.
//
// Painting a whole phone screen in software takes longer than a frame, so the boxes of the calls
// found in only one of the two frames are painted anew, by all the calls that reach into them.
// What an opaque rectangle covers there is left out: a page that slides in over another hides it.

import { area, contains, meet, overlap, without } from "./boxes.js";

/** The opaque rectangles of `draws` that reach into `region`, each with the part of it that they cover. */
export const coversIn = (draws, region) =>
  draws.filter(({ cover }) => cover && overlap(cover, region)).map(({ order, cover }) => ({ order, box: meet(cover, region) }));

/** Of `covers`, the one drawn at or after `order` that covers most. */
export function largestCover(covers, order) {
  let largest = null;
  for (const cover of covers) if (cover.order >= order && (!largest || area(cover.box) > area(largest.box))) largest = cover;
  return largest;
}

/**
 * The boxes whose pixels differ between `shown`, the drawing calls of the frame on the screen, and
 * `draws`, those of the next; null if all of the screen may.
 */
export function changedBoxes(shown, draws) {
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
  for (const { key } of shown) {
    const count = keptCount.get(key);
    if (!count) continue;
    if (kept[next++] !== key) return null;
    keptCount.set(key, count - 1);
  }
  return changed;
}

/**
 * Paints each region of `dirty` on `context` by the `steps` that show there: of those, `covers`
 * holds the opaque rectangles, which hide the calls before them. The first `still` drawing calls
 * are copied from `backdrop`, their bitmap, where no cover hides them. `inner` is what the bands
 * leave of the screen.
 */
export function replay(context, steps, dirty, covers, inner, still = 0, backdrop = null) {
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
        context.drawImage(backdrop, x, y, right - x, bottom - y, x, y, right - x, bottom - y);
      }
    }
    for (const step of steps) {
      if (!step.box || (step.order >= still && overlap(region, step.box) && !isHidden(step))) step.run(context);
    }
    context.restore();
  });
}
