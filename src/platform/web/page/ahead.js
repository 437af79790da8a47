// What is readied for a screen that is likely to come, while the screen before it stands still.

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
