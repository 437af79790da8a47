// Diagnostic: prints the resource timeline of a first visit (not part of the benchmark).
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";
import { serveSite } from "./web.mjs";
const { server, origin } = await serveSite();
const executablePath = execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
const browser = await chromium.launch({ executablePath, args: ["--disable-gpu"] });
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
const page = await context.newPage();
await page.addInitScript(() => { window.longTasks = []; new PerformanceObserver((l) => { for (const e of l.getEntries()) window.longTasks.push([Math.round(e.startTime), Math.round(e.duration)]); }).observe({ type: "longtask", buffered: true }); });
const cdp = await context.newCDPSession(page);
await cdp.send("Network.enable");
await cdp.send("Emulation.setCPUThrottlingRate", { rate: Number(process.argv[2] ?? 4) });
await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750 });
await page.goto(`${origin}/?measure`, { waitUntil: "commit" });
await page.waitForFunction(() => window.measure?.firstPicture > 0, null, { timeout: 60000 });
await page.waitForTimeout(3000);
const r = await page.evaluate(() => ({
  fp: window.measure.firstPicture,
  frames: window.measure.frames.slice(0, 12).map(Math.round),
  long: window.longTasks,
  res: [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")].map((e) => [e.name.split("/").slice(-2).join("/"), Math.round(e.startTime), Math.round(e.responseStart), Math.round(e.responseEnd), e.transferSize]),
}));
console.log("first picture", Math.round(r.fp), "frames", r.frames.join(" "));
console.log("long tasks", JSON.stringify(r.long));
for (const x of r.res) console.log(x.join("\t"));
await browser.close();
server.close();
