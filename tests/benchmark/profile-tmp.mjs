import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";
import { serveSite } from "./web.mjs";
const { server, origin } = await serveSite();
const executablePath = execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
const browser = await chromium.launch({ executablePath, args: ["--disable-gpu"] });
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
await cdp.send("Profiler.enable"); await cdp.send("Profiler.setSamplingInterval", { interval: 200 });
await page.goto(`${origin}/?measure`);
await page.waitForFunction(() => window.measure?.firstPicture > 0, null, { timeout: 60000 });
await cdp.send("Profiler.start");
await page.waitForTimeout(Number(process.argv[2] ?? 0));
const { profile } = await cdp.send("Profiler.stop");
const self = new Map(); const byId = new Map(profile.nodes.map((n) => [n.id, n]));
const dt = profile.timeDeltas; let i = 0;
for (const id of profile.samples) { const n = byId.get(id); const k = n.callFrame.functionName || `(${n.callFrame.url.split("/").pop()})`; self.set(k, (self.get(k) ?? 0) + (dt[i++] ?? 0) / 1000); }
const parent = new Map(); for (const n of profile.nodes) for (const c of n.children ?? []) parent.set(c, n.id);
const incl = new Map(); i = 0;
for (const id of profile.samples) { const seen = new Set(); for (let x = id; x !== undefined; x = parent.get(x)) { const n = byId.get(x); const k = n.callFrame.functionName || `(${n.callFrame.url.split("/").pop()})`; if (seen.has(k)) continue; seen.add(k); incl.set(k, (incl.get(k) ?? 0) + (dt[i] ?? 0) / 1000); } i++; }
console.log("INCLUSIVE"); for (const [k, v] of [...incl].sort((a, b) => b[1] - a[1]).slice(0, 45)) console.log(Math.round(v), k.slice(0, 150));
const total = [...self.values()].reduce((a, b) => a + b, 0);
console.log("total ms", Math.round(total));
for (const [k, v] of [...self].sort((a, b) => b[1] - a[1]).slice(0, 40)) console.log(Math.round(v), k.slice(0, 140));
await browser.close(); server.close();
