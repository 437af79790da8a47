// What the benchmark reads. Only an address with ?measure collects anything.

export const measure = new URLSearchParams(location.search).has("measure")
  ? { frames: [], frameTimes: [], effects: [], log: [], releases: [], firstPicture: null }
  : null;
if (measure) {
  window.measure = measure;
  // Also told to the console, which a benchmark hears without waiting for a busy page to answer.
  measure.effect = (clip) => {
    measure.effects.push({ clip, time: performance.now() });
    console.info(`effect ${clip}`);
  };
  addEventListener("pointerup", () => measure.releases.push(performance.now()), { capture: true });
  // The game's log, with the moment of each line.
  const debug = console.debug;
  console.debug = (line, ...rest) => {
    measure.log.push({ line, time: performance.now() });
    debug.call(console, line, ...rest);
  };
}
