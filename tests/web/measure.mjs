// Time to the first drawn frame of the web build, cold (a fresh browser
// profile each run, so nothing cached), in the phone profile of the browser
// test; optionally a screenshot of the game in a desktop-sized window.
//
//   node tests/web/measure.mjs URL RUNS [SCREENSHOT.png]
import { createRequire } from "node:module";
import path from "node:path";

const [url, runs = "3", shot] = process.argv.slice(2);
const require = createRequire(path.join(process.env.TS_WEB_DRIVER, "package.json"));
const puppeteer = require("puppeteer-core");
const launch = () =>
  puppeteer.launch({
    executablePath: process.env.TS_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--mute-audio"],
  });

const times = [];
for (let i = 0; i < Number(runs); i++) {
  const browser = await launch();
  const page = await browser.newPage();
  await page.emulate({
    viewport: { width: 480, height: 800, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    userAgent: "Mozilla/5.0 (Linux; Android 13) Mobile",
  });
  await page.goto(url);
  await page.waitForFunction(() => window.twinsightFirstFrame, { timeout: 60000, polling: 20 });
  times.push(Math.round(await page.evaluate(() => window.twinsightFirstFrame)));
  await browser.close();
}
times.sort((a, b) => a - b);
console.log(`first frame (ms, cold, ${times.length} runs): ${times.join(" ")}; median ${times[times.length >> 1]}`);

if (shot) {
  // The game in a landscape desktop window: letterboxed, mouse-driven.
  const browser = await launch();
  const page = await browser.newPage();
  await page.setViewport({ width: 900, height: 640, deviceScaleFactor: 1 });
  await page.goto(url);
  const state = () => page.evaluate(() => window.twinsightState && window.twinsightState());
  const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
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
