// When the page's frames reached the screen, read from a browser trace.
//
// Chromium reports each frame that its compositor began as a "PipelineReporter" async event: it
// begins at the display frame's time, which is the time that requestAnimationFrame gives the
// page's callbacks in that frame, carries the frame's state (presented, dropped, no update wanted),
// and ends when the frame was presented, the same moment as the display's
// "Display::FrameDisplayed". So a painted frame is found by its rAF time. Only the page's own
// renderer counts; the browser's window reports its own frames under the same name.

const FRAMES = "disabled-by-default-devtools.timeline.frame";
/** Holds the marks that tie the trace's clock to the page's. */
const USER_TIMING = "blink.user_timing";
/** A partly presented frame is one whose page update missed it, which shows the update later. */
const PRESENTED = new Set(["STATE_PRESENTED_ALL"]);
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

  /**
   * Ends the trace and returns the page's presented frames, `{ begun, shown }` in the page's
   * `performance.now()`: the display frame that each was begun in, and when it was presented.
   */
  async stop(page) {
    const markedAt = await page.evaluate((name) => performance.mark(name).startTime, CLOCK_MARK);
    await this.#devtools.send("Tracing.end");
    await this.#complete;
    const mark = this.#events.findLast((event) => event.cat.includes(USER_TIMING) && event.name === CLOCK_MARK);
    if (!mark) throw new Error("the trace has no clock mark");
    const toPage = (ts) => ts / 1000 - (mark.ts / 1000 - markedAt);
    return presentedFrames(this.#events, mark.pid).map(({ begun, shown }) => ({ begun: toPage(begun), shown: toPage(shown) }));
  }
}

/** The frames that process `pid` presented, by when they were begun and shown (trace microseconds). */
function presentedFrames(events, pid) {
  const open = new Map();
  const frames = [];
  const reports = events.filter((event) => event.name === "PipelineReporter" && event.pid === pid);
  for (const event of reports.sort((a, b) => a.ts - b.ts)) {
    const id = event.id2?.local ?? event.id;
    if (event.ph === "b") {
      if (!open.has(id)) open.set(id, []);
      open.get(id).push({ begun: event.ts, state: event.args?.frame_reporter?.state });
    } else if (event.ph === "e") {
      const begin = open.get(id)?.shift();
      if (PRESENTED.has(begin?.state)) frames.push({ begun: begin.begun, shown: event.ts });
    }
  }
  return frames;
}

/** Closer than this, a painted frame's rAF time and a reported frame's start are the same frame. */
const SAME_FRAME_MS = 1;

/**
 * When each painted frame, given by its rAF time, reached the screen. A frame that the display
 * never showed, since the next replaced it first, has none, and two shown at once count once.
 */
export function presentationsOf(begun, presented) {
  const shown = begun.map((time) => {
    const matches = presented.filter((frame) => Math.abs(frame.begun - time) < SAME_FRAME_MS);
    // A frame whose page update came late is reported twice: the last report is the update's.
    return matches.length > 0 ? Math.max(...matches.map((frame) => frame.shown)) : NaN;
  });
  return [...new Set(shown.filter((time) => !Number.isNaN(time)))].sort((a, b) => a - b);
}
