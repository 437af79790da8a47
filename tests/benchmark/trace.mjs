// When the page's frames reached the screen, read from a browser trace.
//
// Chromium reports each frame that its compositor began as a "PipelineReporter" async event: it
// begins with the frame's state (presented, dropped, no update wanted) and ends when the frame was
// presented, the same moment as the display's "Display::FrameDisplayed". Only the page's own
// renderer counts; the browser's window reports its own frames under the same name.

const FRAMES = "disabled-by-default-devtools.timeline.frame";
/** Holds the marks that tie the trace's clock to the page's. */
const USER_TIMING = "blink.user_timing";
const PRESENTED = new Set(["STATE_PRESENTED_ALL", "STATE_PRESENTED_PARTIAL"]);
const CLOCK_MARK = "bench-trace-clock";

export class Trace {
  #devtools;
  #events = [];
  #complete;

  static async start(devtools) {
    const trace = new Trace();
    trace.#devtools = devtools;
    devtools.on("Tracing.dataCollected", ({ value }) => trace.#events.push(...value));
    trace.#complete = new Promise((resolve) => devtools.once("Tracing.tracingComplete", resolve));
    await devtools.send("Tracing.start", { traceConfig: { includedCategories: [FRAMES, USER_TIMING] }, transferMode: "ReportEvents" });
    return trace;
  }

  /** Ends the trace and returns the page's presented frames, in the page's `performance.now()`. */
  async stop(page) {
    const markedAt = await page.evaluate((name) => performance.mark(name).startTime, CLOCK_MARK);
    await this.#devtools.send("Tracing.end");
    await this.#complete;
    const mark = this.#events.findLast((event) => event.cat.includes(USER_TIMING) && event.name === CLOCK_MARK);
    if (!mark) throw new Error("the trace has no clock mark");
    const offsetMs = mark.ts / 1000 - markedAt;
    return presentedFrames(this.#events, mark.pid).map((ts) => ts / 1000 - offsetMs);
  }
}

/** The presentation times (trace microseconds) of the frames that process `pid` presented. */
function presentedFrames(events, pid) {
  const open = new Map();
  const times = [];
  const reports = events.filter((event) => event.name === "PipelineReporter" && event.pid === pid);
  for (const event of reports.sort((a, b) => a.ts - b.ts)) {
    const id = event.id2?.local ?? event.id;
    if (event.ph === "b") {
      if (!open.has(id)) open.set(id, []);
      open.get(id).push(event.args?.frame_reporter?.state);
    } else if (event.ph === "e") {
      const state = open.get(id)?.shift();
      if (PRESENTED.has(state)) times.push(event.ts);
    }
  }
  return [...new Set(times)].sort((a, b) => a - b);
}

/**
 * When each painted frame reached the screen: the first presentation at or after its painting
 * ended. Two paints shown in the same presentation count once, as the display showed them.
 */
export function presentationsOf(ends, presented) {
  const shown = [];
  let next = 0;
  for (const end of ends) {
    while (next < presented.length && presented[next] < end) next++;
    if (next === presented.length) break;
    if (shown.at(-1) !== presented[next]) shown.push(presented[next]);
  }
  return shown;
}
