// Measures the web build in Debian's Chromium (SwiftShader WebGL), each run
// in a fresh browser profile:
//
//   node tests/web/measure.mjs URL [RUNS] [SCREENSHOT.png]
//       cold time to the first drawn frame in the browser test's phone
//       profile; with a file, also a screenshot in a desktop-sized window
//   node tests/web/measure.mjs URL --slow [RUNS]
//       the same on a slow phone: a 1.6 Mbit/s link with 150 ms latency and
//       the CPU slowed four times; then, warm (the offline copy in place), a
//       reload on the same phone
//   node tests/web/measure.mjs URL --magnifier [SECONDS]
//       level 1 with the magnifier on, panned by a finger going to and fro:
//       how busy the page's main thread is and how long its frames take
//
// With TS_WEB_PROFILE=N, the page's main thread is sampled while a measured
// part runs (in the first run: the load, cold and warm, or the panning), and
// the N functions that took most of it are printed (link with
// --profiling-funcs for the game's own names). With TS_WEB_TRACE=FILE.json,
// Chrome's performance trace of each part is written to FILE-PART.json
// (DevTools' performance panel opens it). With TS_WEB_LONG=1 the magnifier
// run lists its frames over 25 ms (index:milliseconds).
import { createRequire } from "node:module";
import path from "node:path";

const [url, ...rest] = process.argv.slice(2);
const mode = rest[0] && rest[0].startsWith("--") ? rest.shift() : "--cold";
const require = createRequire(path.join(process.env.TS_WEB_DRIVER, "package.json"));
const puppeteer = require("puppeteer-core");
const launch = () =>
  puppeteer.launch({
    executablePath: process.env.TS_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--mute-audio"],
  });
const phone = {
  viewport: { width: 480, height: 800, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  userAgent: "Mozilla/5.0 (Linux; Android 13) Mobile",
};
// The page's main thread profiled while `part` runs: the functions that took
// most of its time, by their own time; and Chrome's trace, when asked for.
async function profiled(page, label, part) {
  const top = Number(process.env.TS_WEB_PROFILE || 0);
  const trace = process.env.TS_WEB_TRACE && process.env.TS_WEB_TRACE.replace(/(\.json)?$/, `-${label}.json`);
  if (!top && !trace) return part();
  const cdp = await page.createCDPSession();
  if (top) {
    await cdp.send("Profiler.enable");
    await cdp.send("Profiler.setSamplingInterval", { interval: 200 });
    await cdp.send("Profiler.start");
  }
  if (trace) await page.tracing.start({ path: trace, screenshots: false, categories: (process.env.TS_WEB_TRACE_CATEGORIES || "devtools.timeline,v8.execute,blink,gpu,viz,cc").split(",") });
  const result = await part();
  if (trace) await page.tracing.stop();
  if (top) {
    const { profile } = await cdp.send("Profiler.stop");
    const self = new Map(), byId = new Map(profile.nodes.map((n) => [n.id, n]));
    for (let i = 0; i < profile.samples.length; i++) {
      const f = byId.get(profile.samples[i]).callFrame;
      const name = `${f.functionName || "(anonymous)"} ${f.url ? f.url.split("/").pop() : ""}`.trim();
      self.set(name, (self.get(name) || 0) + (profile.timeDeltas[i + 1] || 0));
    }
    const total = [...self.values()].reduce((a, b) => a + b, 0) || 1;
    console.log(`${label}: main thread profile (${(total / 1000).toFixed(0)} ms sampled), by own time:`);
    for (const [name, us] of [...self].sort((a, b) => b[1] - a[1]).slice(0, top))
      console.log(`  ${((us / total) * 100).toFixed(1).padStart(5)} %  ${(us / 1000).toFixed(0).padStart(6)} ms  ${name}`);
  }
  if (trace) console.log(`trace: ${trace}`);
  return result;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];
const firstFrame = async (page) => {
  await page.waitForFunction(() => window.twinsightFirstFrame, { timeout: 120000, polling: 20 });
  return Math.round(await page.evaluate(() => window.twinsightFirstFrame));
};

async function cold(runs, shot) {
  const times = [];
  for (let i = 0; i < runs; i++) {
    const browser = await launch();
    const page = await browser.newPage();
    await page.emulate(phone);
    const load = async () => { await page.goto(url); return firstFrame(page); };
    times.push(await (i === 0 ? profiled(page, "cold", load) : load()));
    await browser.close();
  }
  times.sort((a, b) => a - b);
  console.log(`first frame (ms, cold, ${times.length} runs): ${times.join(" ")}; median ${median(times)}`);
  if (!shot) return;
  // The game in a landscape desktop window: letterboxed, mouse-driven.
  const browser = await launch();
  const page = await browser.newPage();
  await page.setViewport({ width: 900, height: 640, deviceScaleFactor: 1 });
  await page.goto(url);
  const state = () => page.evaluate(() => window.twinsightState && window.twinsightState());
  while ((await state())?.screen !== "rStart") await sleep(50);
  // Play sits at (240, 420) of the 480 x 800 screen, scaled to the window's height.
  const scale = 640 / 800;
  await page.mouse.click(450 - 240 * scale + 240 * scale, 420 * scale);
  while ((await state())?.globals?.play !== 1) await sleep(50);
  const s = await state();
  const spot = s.instances.find((i) => i.object === "oTrue2");
  await page.mouse.click(450 - 240 * scale + spot.x * scale, spot.y * scale);
  await sleep(2500);
  await page.screenshot({ path: shot });
  await browser.close();
  console.log(`screenshot: ${shot}`);
}

async function slow(runs) {
  const coldTimes = [], warmTimes = [], fastTimes = [];
  for (let i = 0; i < runs; i++) {
    const browser = await launch();
    const page = await browser.newPage();
    await page.emulate(phone);
    await page.emulateNetworkConditions({ download: 1.6e6 / 8, upload: 750e3 / 8, latency: 150 });
    await page.emulateCPUThrottling(4);
    let bytes = 0;
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    cdp.on("Network.loadingFinished", (e) => (bytes += e.encodedDataLength));
    const load = async () => { await page.goto(url); return firstFrame(page); };
    coldTimes.push(await (i === 0 ? profiled(page, "slow-cold", load) : load()));
    const firstBytes = bytes;
    // The offline copy in place, then a reload on the same slow phone.
    await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 120000, polling: 100 });
    await sleep(3000);
    const reload = async () => { await page.reload(); return firstFrame(page); };
    warmTimes.push(await (i === 0 ? profiled(page, "slow-warm", reload) : reload()));
    // Warm on a phone at full speed.
    await page.emulateCPUThrottling(1);
    await page.emulateNetworkConditions(null);
    await sleep(1000);
    await page.reload();
    fastTimes.push(await firstFrame(page));
    console.log(`run ${i + 1}: cold ${coldTimes[i]} ms (${Math.round(firstBytes / 1024)} KiB by then), ` +
                `warm ${warmTimes[i]} ms, warm at full speed ${fastTimes[i]} ms`);
    await browser.close();
  }
  console.log(`slow phone, first frame: cold median ${median(coldTimes)} ms, warm median ${median(warmTimes)} ms; ` +
              `warm at full speed median ${median(fastTimes)} ms (${runs} runs)`);
}

async function magnifier(seconds) {
  const browser = await launch();
  const page = await browser.newPage();
  await page.emulate(phone);
  await page.goto(url);
  const state = () => page.evaluate(() => window.twinsightState && window.twinsightState());
  const until = async (test) => { for (;;) { const s = await state().catch(() => null); if (s && test(s)) return s; await sleep(30); } };
  await until((s) => s.screen === "rStart");
  await page.touchscreen.tap(240, 420);
  let s = await until((s) => s.screen === "rPlay" && (s.globals.play === 99 || s.globals.play === 1));
  if (s.globals.play === 99) await page.keyboard.press("Escape");
  s = await until((s) => s.globals.play === 1);
  const lupa = s.instances.find((i) => i.object === "oLupa");
  await page.touchscreen.tap(lupa.x, lupa.y);
  await until((s) => s.globals.zoom === 1);
  await page.touchscreen.tap(240, 150);  // the first zoom's hand goes
  await sleep(500);
  const cdp = await page.createCDPSession();
  await cdp.send("Performance.enable");
  const metric = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  await page.evaluate(() => {
    window.frameGaps = [];
    let last = performance.now();
    const tick = (t) => { window.frameGaps.push(t - last); last = t; requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
  const { before, after } = await profiled(page, "magnifier", async () => {
    const before = await metric();
    const start = Date.now();
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: 240, y: 150 }] });
    for (let k = 0; Date.now() - start < seconds * 1000; k++) {
      const phase = (k % 120) / 120, x = 240 + 160 * Math.sin(phase * 2 * Math.PI), y = 150 + 100 * Math.cos(phase * 2 * Math.PI);
      await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x, y }] });
      await sleep(16);
    }
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    return { before, after: await metric() };
  });
  const gaps = (await page.evaluate(() => window.frameGaps)).slice(2);
  const busy = (after.TaskDuration - before.TaskDuration) / (after.Timestamp - before.Timestamp);
  const over = gaps.filter((g) => g > 25).length;
  if (process.env.TS_WEB_LONG) console.log(gaps.map((g, i) => [i, Math.round(g)]).filter(([, g]) => g > 25).map(([i, g]) => `${i}:${g}`).join(" "));
  console.log(`magnifier on and panning, ${seconds} s: main thread ${(busy * 100).toFixed(1)} % busy; ` +
              `${gaps.length} frames, ${over} over 25 ms (${((over / gaps.length) * 100).toFixed(1)} %), ` +
              `median ${median(gaps).toFixed(1)} ms, longest ${Math.max(...gaps).toFixed(1)} ms`);
  await browser.close();
}

if (mode === "--slow") await slow(Number(rest[0] || 3));
else if (mode === "--magnifier") await magnifier(Number(rest[0] || 10));
else await cold(Number(rest[0] || 3), rest[1]);
