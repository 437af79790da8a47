// What is readied for a screen that is likely to come, while the screen before it stands still.

import { nextTask } from "./tasks.js";

/** What a task that records a page ahead may spend making its pictures, in ms. */
const AHEAD_RASTERING_MS = 8;

/**
 * Lays out the pictures of a level once its bundle is among the assets: its first frame would
 * otherwise wait for them to decode, which on a slow phone takes longer than the frame. The
 * returned function is given the level that the game is likely to open next, and readies each
 * level once.
 */
export function levelPreparer(assets, pictures, whenFree) {
  const prepared = new Set();
  return (level) => {
    if (prepared.has(level)) return;
    const name = `/Level${String(level).padStart(3, "0")}.json`;
    const file = Object.keys(assets).find((path) => path.startsWith("packages/") && path.endsWith(name));
    if (!file) return;
    prepared.add(level);
    const text = typeof assets[file] === "string" ? assets[file] : JSON.stringify(assets[file]);
    const names = new Set([...text.matchAll(/"pictures":\s*\[([^\]]*)\]/g)].flatMap(([, list]) => JSON.parse(`[${list}]`)));
    pictures.prepare([...names].map((picture) => `art/${picture}.svg`), whenFree).catch((error) => console.warn(error));
  };
}

/**
 * Paints ahead, each on a hidden layer of `layers`, the pages that the game may slide in next, while
 * `isStill()`: `pages.count()` of them, each drawn by `pages.draw(index)` as it would rest.
 */
export async function paintPagesAhead(pages, recording, layers, isStill) {
  const groups = [];
  const count = pages.count();
  for (let page = 0; page < count; page++) {
    const group = await recordAhead(recording, () => pages.draw(page), isStill);
    if (!isStill()) return;
    if (group) groups.push(group);
  }
  await layers.paintAhead(groups, isStill);
}

/**
 * The page that `draw` draws as it would rest, recorded as a slide's group is, with its pictures
 * made; null once `isStill()` is not. What the frame on the screen recorded is kept.
 */
async function recordAhead(recording, draw, isStill) {
  for (;;) {
    await nextTask();
    if (!isStill()) return null;
    const { groups: [group = null], loading } = recording.recordAside(draw, AHEAD_RASTERING_MS);
    if (loading.size === 0) return group;
    await Promise.all(loading);
  }
}
