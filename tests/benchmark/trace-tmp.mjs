import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";
import { serveSite } from "./web.mjs";
const { server, origin } = await serveSite();
const executablePath = execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
const browser = await chromium.launch({ executablePath, args: ["--disable-gpu"] });
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
await cdp.send("Emulation.setCPUThrottlingRate", { rate: Number(process.env.CPU ?? 4) });
if (process.env.NET) await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750 });
const events = [];
cdp.on("Tracing.dataCollected", ({ value }) => events.push(...value));
const done = new Promise((r) => cdp.once("Tracing.tracingComplete", r));
await cdp.send("Tracing.start", { categories: "devtools.timeline,v8,v8.wasm,blink,loading,disabled-by-default-devtools.timeline", transferMode: "ReportEvents" });
await page.goto(`${origin}/?measure`);
await page.waitForFunction(() => window.measure?.firstPicture > 0, null, { timeout: 60000 });
await page.waitForTimeout(Number(process.argv[2] ?? 0));
await cdp.send("Tracing.end"); await done;
const threads = new Map();
for (const e of events) if (e.name === "thread_name") threads.set(`${e.pid}:${e.tid}`, e.args.name);
const main = events.filter((e) => threads.get(`${e.pid}:${e.tid}`) === "CrRendererMain" && e.ph === "X" && e.dur);
const t0 = Math.min(...main.map((e) => e.ts));
// top-level tasks
const tasks = main.filter((e) => e.name === "RunTask" || e.name === "ThreadControllerImpl::RunTask").filter((e) => e.dur > 16000);
for (const t of tasks) {
  const inner = main.filter((e) => e.ts >= t.ts && e.ts + e.dur <= t.ts + t.dur && e !== t && e.dur > 10000 && !/RunTask/.test(e.name));
  console.log(`task at ${Math.round((t.ts - t0) / 1000)} ms: ${Math.round(t.dur / 1000)} ms :: ` + inner.slice(0, 8).map((e) => `${e.name}${e.args?.data?.functionName ? "(" + e.args.data.functionName + ")" : ""} ${Math.round(e.dur / 1000)}`).join(", "));
}
await browser.close(); server.close();
