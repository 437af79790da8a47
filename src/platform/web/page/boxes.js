// Boxes of pixels, [left, top, right, bottom], and the transforms that make them.

export const IDENTITY = [1, 0, 0, 1, 0, 0];
/** More boxes than this are merged: each box costs the painter a pass over the calls. */
const MOST_REGIONS = 6;
/** Regions are joined when the box that holds them has no more than this share of other pixels. */
const WORTH_JOINING = 0.15;

/** Boxes are [left, top, right, bottom] in the canvas's pixels. */
export const area = ([left, top, right, bottom]) => Math.max(0, right - left) * Math.max(0, bottom - top);
export const meet = (a, b) => [Math.max(a[0], b[0]), Math.max(a[1], b[1]), Math.min(a[2], b[2]), Math.min(a[3], b[3])];
export const join = (a, b) => [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]), Math.max(a[3], b[3])];
export const overlap = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
export const contains = (outer, inner) =>
  outer[0] <= inner[0] && outer[1] <= inner[1] && outer[2] >= inner[2] && outer[3] >= inner[3];

/** The boxes that make up `outer` but not `inner`, which lies within it. */
export function without(outer, inner) {
  const [left, top, right, bottom] = outer;
  return [
    [left, top, right, inner[1]],
    [left, inner[3], right, bottom],
    [left, inner[1], inner[0], inner[3]],
    [inner[2], inner[1], right, inner[3]],
  ].filter((box) => area(box) > 0);
}

export function multiply(m, [a, b, c, d, e, f]) {
  return [
    m[0] * a + m[2] * b,
    m[1] * a + m[3] * b,
    m[0] * c + m[2] * d,
    m[1] * c + m[3] * d,
    m[0] * e + m[2] * f + m[4],
    m[1] * e + m[3] * f + m[5],
  ];
}

/** The box that `m` takes the rectangle from (left, top) to (right, bottom) into. */
export function boxOf([a, b, c, d, e, f], left, top, right, bottom) {
  // Written out, since it runs for every drawing call of every frame.
  const x1 = a * left + c * top + e;
  const x2 = a * left + c * bottom + e;
  const x3 = a * right + c * top + e;
  const x4 = a * right + c * bottom + e;
  const y1 = b * left + d * top + f;
  const y2 = b * left + d * bottom + f;
  const y3 = b * right + d * top + f;
  const y4 = b * right + d * bottom + f;
  return [Math.min(x1, x2, x3, x4), Math.min(y1, y2, y3, y4), Math.max(x1, x2, x3, x4), Math.max(y1, y2, y3, y4)];
}

/** A few boxes that hold all of `boxes`, each merged with its neighbours while that saves work. */
export function regions(boxes) {
  const merged = [];
  for (const box of boxes) {
    let best = -1;
    let bestGrowth = Infinity;
    merged.forEach((region, index) => {
      const growth = area(join(region, box)) - area(region) - area(box);
      if (growth < bestGrowth) [best, bestGrowth] = [index, growth];
    });
    if (best >= 0 && (bestGrowth <= 0 || merged.length >= MOST_REGIONS)) merged[best] = join(merged[best], box);
    else merged.push(box);
  }
  // Boxes that came apart may add up to neighbours that are worth painting as one, as the
  // columns of a list that scrolls.
  for (let joined = true; joined; ) {
    joined = false;
    for (let i = 0; i < merged.length && !joined; i++) {
      for (let j = i + 1; j < merged.length && !joined; j++) {
        const both = join(merged[i], merged[j]);
        if (area(both) - area(merged[i]) - area(merged[j]) > WORTH_JOINING * area(both)) continue;
        merged.splice(j, 1);
        merged[i] = both;
        joined = true;
      }
    }
  }
  return merged.map(([left, top, right, bottom]) => [
    Math.floor(left),
    Math.floor(top),
    Math.ceil(right),
    Math.ceil(bottom),
  ]);
}
