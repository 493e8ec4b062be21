// The web build in a real browser: Debian's Chromium, headless, as a phone
// (touch, 480 x 800 CSS pixels, device scale 2). Plays the start of level 1 by
// touch, checks the game's state after each step (the same JSON as the
// headless `state` command), reloads the page and checks the progress is
// still there, and compares a screenshot of each step with the headless
// rendering of the same moment (that page is opened with ?houseads=off: the
// headless run has no house ads). A second phone page plays with the house
// ads: the banner, and the card after a lost attempt closed by touch.
//
//   node tests/web/browser-test.mjs URL HEADLESS-BINARY OUT-DIR
//
// puppeteer-core comes from $TS_WEB_DRIVER (scripts/web-test.sh installs it).
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const [url, binary, outDir] = process.argv.slice(2);
const require = createRequire(path.join(process.env.TS_WEB_DRIVER, "package.json"));
const puppeteer = require("puppeteer-core");

// Screens are compared after both are scaled to 480 x 800. A pixel "differs"
// when a channel is off by more than 48 of 255, and at most 0.5 % of the
// pixels may differ. The two renderers never agree exactly: the browser draws
// with WebGL (linear filtering of the screen scaled to the device pixels, the
// GPU's blending and rounding) and the headless run with SDL's software
// renderer, and the browser's screenshot is matched with the frame in the
// middle of the frames it took to shoot, so a moving thing (a pulsing button,
// a bubble) may stand a frame apart. Same-moment screens differ by about
// 0.1 %, on edges; one find marker and one pair of crosses alone change more
// than 1 %, and the test checks that the tolerance tells them apart.
const kChannelSlack = 48;
const kMaxDiffering = 0.005;

const failures = [];
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures.push(what);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function state(page) {
  return page.evaluate(() => window.twinsightState && window.twinsightState());
}

// Polls the page's state until `test` holds; returns that state.
async function until(page, what, test, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const s = await state(page).catch(() => null);
    if (s && test(s)) return s;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(25);
  }
}

const screenFrame = (s, screen) => {
  const e = [...s.events].reverse().find((e) => e.kind === "screen" && e.to === screen);
  return e ? e.frame : -1;
};
const instance = (s, name) => s.instances.find((i) => i.object === name);
const level1 = (s) => s.grid[0];  // rows: 5 found flags, foundCount, missCount, hintsUsed
const countOf = (s, name) => s.instances.filter((i) => i.object === name).length;

// A screenshot and the frame it shows (the middle of the frames around it).
async function shoot(page, name) {
  const before = (await state(page)).frame;
  const file = path.join(outDir, `web-${name}.png`);
  await page.screenshot({ path: file });
  const after = (await state(page)).frame;
  return { name, file, frame: Math.round((before + after) / 2) };
}

async function tap(page, x, y) {
  await page.touchscreen.tap(x, y);
}

// The share of the pixels of `a` and `b` that differ, over the whole screen or
// within `rect` ([x, y, w, h] on the 480 x 800 screen).
async function compare(page, a, b, rect = [0, 0, 480, 800]) {
  const load = (f) => "data:image/png;base64," + readFileSync(f).toString("base64");
  return page.evaluate(
    async (a, b, slack, [rx, ry, rw, rh]) => {
      const pixels = async (src) => {
        const img = new Image();
        img.src = src;
        await img.decode();
        const c = document.createElement("canvas");
        c.width = 480;
        c.height = 800;
        const g = c.getContext("2d");
        g.imageSmoothingQuality = "high";
        g.drawImage(img, 0, 0, 480, 800);
        return g.getImageData(rx, ry, rw, rh).data;
      };
      const [p, q] = [await pixels(a), await pixels(b)];
      let differing = 0;
      for (let i = 0; i < p.length; i += 4) {
        const d = Math.max(Math.abs(p[i] - q[i]), Math.abs(p[i + 1] - q[i + 1]), Math.abs(p[i + 2] - q[i + 2]));
        if (d > slack) differing++;
      }
      return differing / (p.length / 4);
    },
    load(a),
    load(b),
    kChannelSlack,
    rect,
  );
}

mkdirSync(outDir, { recursive: true });
const browser = await puppeteer.launch({
  executablePath: process.env.TS_CHROMIUM || "/usr/bin/chromium",
  headless: true,
  // No GPU on a test machine: WebGL through SwiftShader.
  args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--mute-audio"],
});
const phone = {
  viewport: { width: 480, height: 800, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  userAgent: "Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36",
};
const page = await browser.newPage();
const errors = [];
page.on("pageerror", (e) => errors.push(e.message));
page.on("dialog", (d) => {
  errors.push(`unexpected box: ${d.message()}`);
  d.dismiss();
});
await page.emulate(phone);

const shots = [];
const moments = {};  // what the headless run must replay, frames after each anchor
// The headless replay has no house ads: the compared run goes without them
// (section 6 plays with them).
const noHouseAds = new URL(url);
noHouseAds.searchParams.set("houseads", "off");
try {
  // 1. The splash, then the start screen.
  await page.goto(noHouseAds.href, { waitUntil: "load" });
  await page.waitForFunction(() => window.twinsightFirstFrame, { timeout: 60000, polling: 50 });
  const firstFrameMs = await page.evaluate(() => window.twinsightFirstFrame);
  console.log(`first frame drawn ${Math.round(firstFrameMs)} ms after navigation`);
  let s = await state(page);
  check(s.screen === "splash", `the splash shows first (${s.screen})`);
  const splash = await shoot(page, "splash");
  shots.push(splash);
  moments.splash = splash.frame;

  s = await until(page, "the start screen", (s) => s.screen === "rStart" && s.frame >= screenFrame(s, "rStart") + 30);
  const start = await shoot(page, "start");
  shots.push(start);
  moments.start = start.frame - screenFrame(s, "rStart");
  check(true, "the start screen follows the splash");

  // 2. A touch on Play opens level 1; play opens after the level banner.
  await tap(page, 240, 420);
  s = await until(page, "level 1", (s) => s.screen === "rPlay");
  check(s.globals.level === 1, `Play opens level 1 (level ${s.globals.level})`);
  // A fresh game opens its first level on the tutorial; the back key ends it
  // and the level starts again, now for play.
  s = await until(page, "the tutorial", (s) => s.globals.play === 99);
  await page.keyboard.press("Escape");
  s = await until(page, "taps to open", (s) => s.globals.play === 1);
  const playStart = screenFrame(s, "rPlay");
  await sleep(300);
  const play = await shoot(page, "play");
  shots.push(play);
  moments.play = play.frame - playStart;

  // 3. A touch on the first difference finds it in both copies.
  const spot = instance(s, "oTrue1");
  check(!!spot, "difference 1 is on the screen");
  const tapFrame = (await state(page)).frame;
  moments.findTap = tapFrame - playStart;
  await tap(page, spot.x, spot.y);
  s = await until(page, "the find", (s) => level1(s)[5] === 1);
  check(level1(s)[0] === 1 && countOf(s, "o0") === 2, "the find is marked in both copies and in the grid");
  s = await until(page, "the count-up to end", (s) => s.globals.play === 1 && s.frame >= tapFrame + 150);
  const found = await shoot(page, "found");
  shots.push(found);
  moments.found = found.frame - tapFrame;
  const scoreAfterFind = s.globals.score;
  check(scoreAfterFind > 0, `the find scores (${scoreAfterFind})`);

  // 4. A touch beside every difference is a miss: a life less.
  const [mx, my] = JSON.parse(process.env.TS_MISS_POINT);
  const livesBefore = s.globals.lives;
  const missFrame = s.frame;
  moments.missTap = missFrame - tapFrame;
  await tap(page, mx, my);
  s = await until(page, "the miss", (s) => level1(s)[6] === 1);
  check(s.globals.lives === livesBefore - 1, `the miss costs a life (${livesBefore} -> ${s.globals.lives})`);
  s = await until(page, "the crosses", (s) => s.frame >= missFrame + 60);
  const miss = await shoot(page, "miss");
  shots.push(miss);
  moments.miss = miss.frame - missFrame;

  // 5. The save reaches IndexedDB; a reload starts from it.
  await page.waitForFunction(
    () => Module.twinsightStorage && Module.twinsightStorage.idle() && Module.twinsightStorage.writes > 0,
    { timeout: 10000, polling: 50 },
  );
  check((await page.evaluate(() => Module.twinsightStorage.error)) === "", "IndexedDB took the save");
  await page.reload({ waitUntil: "load" });
  s = await until(page, "the start screen after the reload", (s) => s.screen === "rStart");
  check(level1(s)[0] === 1 && level1(s)[5] === 1 && level1(s)[6] === 1,
        `the reload keeps the find and the miss (grid ${JSON.stringify(level1(s))})`);
  await tap(page, 240, 420);
  s = await until(page, "level 1 again", (s) => s.screen === "rPlay" && s.globals.play === 1);
  check(countOf(s, "o0") === 2, "level 1 shows the difference found before the reload");
  const resumedStart = screenFrame(s, "rPlay");
  await sleep(300);
  const resumed = await shoot(page, "resumed");
  shots.push(resumed);
  moments.resumed = resumed.frame - resumedStart;
  moments.spot = [spot.x, spot.y];
  moments.missPoint = [mx, my];
  check(errors.length === 0, `no page errors (${errors.join("; ")})`);
} catch (e) {
  check(false, `the browser run: ${e.message}`);
}

// 6. The house ads, as on the desktop: a fresh game in a phone shows the
// banner on the play screen, and after a lost attempt a card of another game
// that a touch on its close mark closes once the mark works (2 seconds). The
// ad calls are the ones a headless run of the same play records.
const adEvents = (s) => s.events.filter((e) => e.kind === "ad");
const adOps = (s) => adEvents(s).map((e) => e.op + (e.op === "show_interstitial" ? `:${e.shown}` : ""));
const houseAds = {};
try {
  const ctx = await browser.createBrowserContext();
  const ph = await ctx.newPage();
  ph.on("pageerror", (e) => errors.push(e.message));
  await ph.emulate(phone);
  await ph.goto(url, { waitUntil: "load" });
  await until(ph, "the start screen (house ads)", (s) => s.screen === "rStart");
  await tap(ph, 240, 420);
  await until(ph, "the tutorial (house ads)", (s) => s.screen === "rPlay" && s.globals.play === 99);
  await ph.keyboard.press("Escape");
  let s = await until(ph, "level 1 (house ads)", (s) => s.globals.play === 1);
  await sleep(500);
  const banner = await shoot(ph, "house-banner");
  const moved = adEvents(s).filter((e) => e.op === "move_banner").pop();
  check(!!moved, "the play screen places the banner");
  // The banner's strip in screen pixels (the page is the screen, at device scale 2).
  const strip = moved ? [Math.round(moved.x / 2), Math.round(moved.y / 2), 320, 50] : [80, 750, 320, 50];
  const bannerSeen = await compare(ph, banner.file, path.join(outDir, "web-play.png"), strip);
  check(bannerSeen > 0.2, `the banner shows where it was placed (${(bannerSeen * 100).toFixed(0)} % of its strip differ from a page without house ads)`);

  // Three misses lose the attempt; the card follows the hand-off.
  const [mx, my] = JSON.parse(process.env.TS_MISS_POINT);
  for (let n = 1; n <= 3; n++) {
    await tap(ph, mx, my);
    await until(ph, `miss ${n} (house ads)`, (s) => level1(s)[6] === n);
    await sleep(300);
  }
  const before = await shoot(ph, "house-lost");
  s = await until(ph, "the house card", (s) => adEvents(s).some((e) => e.op === "show_interstitial" && e.shown));
  const shownAt = adEvents(s).find((e) => e.op === "show_interstitial").frame;
  const card = await shoot(ph, "house-card");
  const cardApart = await compare(ph, card.file, before.file);
  check(cardApart > 0.3, `a card covers the game after the lost attempt (${(cardApart * 100).toFixed(0)} % of the screen changed)`);
  // Its close mark does not work yet: the card stays.
  await tap(ph, 440, 40);
  await sleep(300);
  const early = await shoot(ph, "house-card-early");
  const stays = await compare(ph, early.file, card.file);
  check(stays < kMaxDiffering, `a touch on the close mark in the first 2 seconds leaves the card (${(stays * 100).toFixed(2)} % changed)`);
  await until(ph, "the close mark works", (s) => s.frame >= shownAt + 130);
  await tap(ph, 440, 40);
  await sleep(300);
  const after = await shoot(ph, "house-closed");
  const gone = await compare(ph, after.file, card.file);
  check(gone > 0.3, `after 2 seconds a touch on the close mark closes the card (${(gone * 100).toFixed(0)} % changed)`);
  s = await state(ph);
  houseAds.ops = adOps(s);
  houseAds.spot = level1(s);
  await ctx.close();
} catch (e) {
  check(false, `the house ads: ${e.message}`);
}

// 7. HTTP through the browser's fetch (tests/web/PlatformProbe.cpp): the same
// answers, schemes and caps as the native backend.
try {
  const probe = await browser.newPage();
  await probe.goto(new URL("probe/", url).href, { waitUntil: "load" });
  await probe.waitForFunction(() => window.httpProbe, { timeout: 30000, polling: 50 });
  const got = await probe.evaluate(() => window.httpProbe);
  const cases = [
    ["text", { status: 0, http_status: 200, result: "hello from the server" }],
    ["missing", { status: -1, http_status: 404, result: "" }],
    ["over_cap", { status: -1, result: "" }],
    ["ftp", { status: -1, result: "" }],
    ["javascript", { status: -1, result: "" }],
    ["spaces", { status: -1, result: "" }],
    ["file", { status: 0, result: "from the page's own files" }],
    ["file_missing", { status: -1, result: "" }],
    ["picture", { status: 0, width: 150, height: 93 }],
    ["picture_too_large", { status: -1, width: 0 }],
    ["picture_over_cap", { status: -1, width: 0 }],
    ["not_a_picture", { status: -1, width: 0 }],
  ];
  for (const [name, want] of cases) {
    const r = got[name] || {};
    const ok = Object.entries(want).every(([k, v]) => r[k] === v);
    check(ok, `HTTP ${name}: ${JSON.stringify(r).slice(0, 120)}`);
  }
  check(got.pictures_handed_over === 1, "only the good picture reaches the image sink");
  await probe.close();
} catch (e) {
  check(false, `the HTTP probe: ${e.message}`);
}

// 8. The device in a browser: the language from navigator.languages, the
// network from navigator.onLine, links in a new tab and web addresses only.
try {
  const probe = await browser.newPage();
  await probe.evaluateOnNewDocument(() =>
    Object.defineProperty(navigator, "languages", { get: () => ["pt-BR", "en-US"] }));
  await probe.goto(new URL("probe/", url).href, { waitUntil: "load" });
  await probe.waitForFunction(() => window.deviceProbe, { timeout: 30000, polling: 50 });
  const d = await probe.evaluate(() => window.deviceProbe);
  check(d.language === "pt", `the language is the browser's first (${d.language})`);
  check(d.online === true, "online while the browser is");
  await probe.setOfflineMode(true);
  check((await probe.evaluate(() => Module._ts_probe_online())) === 0, "offline when the browser goes offline");
  const opened = await probe.evaluate(() => window.opened);
  check(d.link_web && !d.link_javascript && !d.link_file && !d.link_no_host &&
        JSON.stringify(opened) === JSON.stringify([["https://store.example/app?id=twinsight", "_blank"]]),
        `only the web link opens, in a new tab (${JSON.stringify(opened)})`);
  await probe.close();
} catch (e) {
  check(false, `the device probe: ${e.message}`);
}

// 9. A desktop window: the screen letterboxed into a landscape page, the
// mouse as the pointer, Escape and the browser's back as the back key.
try {
  const desk = await browser.createBrowserContext();
  const win = await desk.newPage();
  win.on("pageerror", (e) => errors.push(e.message));
  await win.setViewport({ width: 900, height: 640, deviceScaleFactor: 1 });
  await win.goto(url, { waitUntil: "load" });
  await until(win, "the start screen (desktop)", (s) => s.screen === "rStart");
  const scale = 640 / 800, left = (900 - 480 * scale) / 2;  // the letterbox
  const at = (x, y) => [left + x * scale, y * scale];
  await win.mouse.click(...at(240, 420));
  await until(win, "the tutorial by mouse", (s) => s.screen === "rPlay" && s.globals.play === 99);
  await win.keyboard.press("Escape");  // ends the tutorial: the level starts again
  await until(win, "level 1 by mouse", (s) => s.screen === "rPlay" && s.globals.play === 1);
  check(true, "a click on Play through the letterbox opens level 1");
  await win.keyboard.press("Escape");
  await until(win, "Escape to go back", (s) => s.screen === "rStart");
  check(true, "Escape is the back key");
  await win.mouse.click(...at(240, 420));
  await until(win, "level 1 again by mouse", (s) => s.screen === "rPlay" && s.globals.play === 1);
  await win.evaluate(() => history.back());
  await until(win, "the browser's back", (s) => s.screen === "rStart");
  check(true, "the browser's back gesture is the back key");
  // On the start screen the back key asks to leave, in the browser's own box.
  const asked = [];
  win.on("dialog", (d) => {
    asked.push(d.message());
    d.accept();
  });
  await win.keyboard.press("Escape");
  await win.waitForFunction(() => window.twinsightState().ended, { timeout: 10000, polling: 50 });
  await win.waitForFunction(() => document.getElementById("message").textContent !== "", { timeout: 5000 })
    .catch(() => {});
  const note = await win.evaluate(() => document.getElementById("message").textContent);
  check(asked.length === 1 && note.includes("Reload"), `yes to "${asked[0]}" ends the game with a note (${note})`);
  await desk.close();
} catch (e) {
  check(false, `the desktop run: ${e.message}`);
}

// 10. The phone app, in a phone of 390 x 844 CSS pixels at device scale 3:
// installable; offline from its service worker (a server of its own, taken
// away and brought back on the same port); a pinch and a swipe; vibration.
function serve(port) {
  return new Promise((resolve, reject) => {
    const proc = spawn("bash", ["scripts/web-serve.sh", String(port)], { stdio: ["ignore", "pipe", "inherit"] });
    proc.stdout.once("data", (d) => resolve({ proc, url: d.toString().split("\n")[0].trim() }));
    proc.once("exit", (code) => reject(new Error(`the server ended (${code})`)));
  });
}
const stop = (server) => new Promise((r) => { server.proc.once("exit", r); server.proc.kill(); });
try {
  // The browser's own profile (an installable page cannot be incognito), at
  // an origin of its own: a storage and a service worker of its own.
  let server = await serve(0);
  const port = new URL(server.url).port;
  const page = await browser.newPage();
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("dialog", (d) => d.dismiss());
  await page.emulate({
    viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    userAgent: phone.userAgent,
  });
  await page.evaluateOnNewDocument(() => {
    window.vibrations = [];
    navigator.vibrate = (ms) => { window.vibrations.push(ms); return true; };
  });
  const cdp = await page.createCDPSession();
  // The game's screen point (x, y) in the page: letterboxed into the stage.
  const at = async (x, y) => {
    const [w, h] = await page.evaluate(() => [document.getElementById("stage").clientWidth,
                                              document.getElementById("stage").clientHeight]);
    const k = Math.min(w / 480, h / 800);
    return { x: (w - 480 * k) / 2 + x * k, y: (h - 800 * k) / 2 + y * k };
  };
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  const press = async (x, y) => touch("touchStart", [{ ...(await at(x, y)), id: 1 }]);
  const lift = () => touch("touchEnd", []);
  const tapAt = async (x, y) => { await press(x, y); await sleep(60); await lift(); await sleep(60); };
  // A finger drawn from one screen point to another, a frame or more a step.
  const drag = async ([x0, y0], [x1, y1]) => {
    await press(x0, y0);
    for (let i = 1; i <= 5; i++) {
      await sleep(40);
      await touch("touchMove", [{ ...(await at(x0 + ((x1 - x0) * i) / 5, y0 + ((y1 - y0) * i) / 5)), id: 1 }]);
    }
    await sleep(40);
    await lift();
    await sleep(60);
  };
  const playLevel = async (what) => {
    let s = await until(page, what, (s) => s.screen === "rPlay" && (s.globals.play === 1 || s.globals.play === 99));
    if (s.globals.play === 99) {
      await page.keyboard.press("Escape");  // a fresh save opens on the tutorial
      s = await until(page, what, (s) => s.screen === "rPlay" && s.globals.play === 1);
    }
    return s;
  };

  await page.goto(server.url, { waitUntil: "load" });
  await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 60000, polling: 100 });
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  check(installabilityErrors.length === 0, `installable (${JSON.stringify(installabilityErrors)})`);
  let s = await until(page, "the app's start screen", (s) => s.screen === "rStart" && s.frame > screenFrame(s, "rStart") + 30);
  check(countOf(s, "obj_back") === 0, "no exit button on a page, which cannot close itself");

  await tapAt(240, 420);
  s = await playLevel("level 1 in the app");
  const [mx, my] = JSON.parse(process.env.TS_MISS_POINT);
  // A pinch beside the differences: the second finger cancels the touch.
  const before = { lives: s.globals.lives, misses: level1(s)[6] };
  await press(mx, my);
  await sleep(60);
  const a = await at(mx, my), b = await at(mx + 60, my + 40);
  await touch("touchStart", [{ ...a, id: 1 }, { ...b, id: 2 }]);
  for (let i = 1; i <= 4; i++) {
    await sleep(40);
    await touch("touchMove", [{ x: a.x - 8 * i, y: a.y - 6 * i, id: 1 }, { x: b.x + 8 * i, y: b.y + 6 * i, id: 2 }]);
  }
  await touch("touchMove", [{ x: a.x - 32, y: a.y - 24, id: 1 }]);  // the second finger lifts
  await sleep(40);
  await lift();
  await sleep(300);
  s = await state(page);
  check(s.globals.lives === before.lives && level1(s)[6] === before.misses,
        `a pinch costs no life (lives ${before.lives} -> ${s.globals.lives})`);
  // A miss with vibration on reaches navigator.vibrate.
  await tapAt(mx, my);
  s = await until(page, "the app's miss", (s) => level1(s)[6] === before.misses + 1);
  const buzzed = await page.evaluate(() => window.vibrations);
  check(s.globals.vibrar === 1 && buzzed.includes(100), `a miss vibrates (${JSON.stringify(buzzed)})`);

  // A sideways swipe on level select turns the page and opens nothing.
  await page.keyboard.press("Escape");
  await until(page, "the start screen again", (s) => s.screen === "rStart");
  const levelsButton = instance(await state(page), "oLevels");
  await tapAt(levelsButton.x, levelsButton.y);
  s = await until(page, "level select", (s) => s.screen === "rLevel" && s.frame > screenFrame(s, "rLevel") + 5);
  const page1 = s.globals.pantallas;
  await drag([400, 336], [290, 340]);
  s = await until(page, "the swipe", (s) => s.globals.pantallas !== page1, 5000).catch(() => state(page));
  check(s.screen === "rLevel" && s.globals.pantallas === page1 + 1 && s.globals.level === 1,
        `a swipe turns the page and opens nothing (page ${page1} -> ${s.globals.pantallas}, ${s.screen})`);

  // What the offline copy needs: the art fetched after the first screen and
  // level 1's pictures, all in the service worker's cache.
  const later = readFileSync("build-web/pack/later.txt", "utf8").split("\n").filter(Boolean)
    .concat(["/data/levels/001_top.png", "/data/levels/001_bottom.png"]).map((f) => "lazy" + f);
  await page.waitForFunction(async (files) => {
    const have = new Set();
    for (const name of await caches.keys())
      for (const r of await (await caches.open(name)).keys()) have.add(new URL(r.url).pathname.slice(1));
    return files.every((f) => have.has(f));
  }, { timeout: 60000, polling: 500 }, later);
  await page.waitForFunction(() => Module.twinsightStorage && Module.twinsightStorage.idle(), { timeout: 10000 });

  // Offline: no server at all, and the browser says so.
  await stop(server);
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: "load" });
  s = await until(page, "the start screen offline", (s) => s.screen === "rStart", 60000);
  check(level1(s)[6] === before.misses + 1, "offline, the reload starts from the save");
  await tapAt(240, 420);
  s = await playLevel("level 1 offline");
  const spot1 = instance(s, "oTrue2");
  await tapAt(spot1.x, spot1.y);
  s = await until(page, "a find offline", (s) => level1(s)[1] === 1);
  check(true, "offline, level 1 plays (a find)");

  // A level never fetched: its notice, no taps, no cost; then online, it plays.
  await page.keyboard.press("Escape");
  await until(page, "the start screen offline", (s) => s.screen === "rStart");
  const levels = instance(await state(page), "oLevels");
  await tapAt(levels.x, levels.y);
  await until(page, "level select offline", (s) => s.screen === "rLevel");
  for (let turned = 1; turned < 5; turned++) {
    const p = (await state(page)).globals.pantallas;
    await drag([400, 336], [290, 340]);
    await until(page, "a page turned offline", (s) => s.globals.pantallas !== p && s.screen === "rLevel");
    await sleep(100);
  }
  s = await state(page);
  const unfetched = 8 * (s.globals.pantallas - 1) + 1;
  await tapAt(145, 216);  // the page's first thumbnail
  s = await until(page, `level ${unfetched} offline`, (s) => s.screen === "rPlay" && s.globals.level === unfetched);
  await page.waitForFunction(() => getComputedStyle(document.getElementById("notice")).display !== "none",
                             { timeout: 20000, polling: 100 });
  const notice = await page.evaluate(() => document.getElementById("notice").textContent);
  check(notice.includes(`level ${unfetched}`), `an unfetched level says so (${notice})`);
  await sleep(2500);  // the level banner is over
  s = await state(page);
  const livesOffline = s.globals.lives, row = (s) => s.grid[unfetched - 1];
  await tapAt(mx, my);
  await tapAt(240, 150);
  await sleep(300);
  s = await state(page);
  check(s.globals.lives === livesOffline && row(s)[6] === 0 && row(s)[5] === 0,
        `its taps are not taken and cost nothing (lives ${livesOffline} -> ${s.globals.lives})`);
  server = await serve(port);
  await page.setOfflineMode(false);
  await page.waitForFunction(() => getComputedStyle(document.getElementById("notice")).display === "none",
                             { timeout: 30000, polling: 100 });
  s = await until(page, "the fetched level", (s) => s.globals.play === 1);
  const spot = instance(s, "oTrue1");
  await tapAt(spot.x, spot.y);
  s = await until(page, "a find once online", (s) => row(s)[5] === 1);
  check(true, `back online, level ${unfetched} is fetched and plays`);

  // In landscape a phone shows the card that asks to turn it.
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const turn = await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display);
  check(turn === "flex", `landscape shows the turn-your-phone card (${turn})`);
  await page.close();
  await stop(server);
} catch (e) {
  check(false, `the phone app: ${e.message}`);
}

// 11. The headless rendering of the same moments, from a fresh save, then a
// second run on that save for the reload.
function headless(storage, lines, name) {
  const script = path.join(outDir, `${name}.txt`);
  writeFileSync(script, lines.join("\n") + "\n");
  execFileSync(binary, ["--headless", "--cannot-close", "--storage", storage, "--script", script], { stdio: "inherit" });
}
if (moments.resumed !== undefined) {
  const ref = (n) => path.join(outDir, `headless-${n}.png`);
  const storage = path.join(outDir, "headless-save");
  const [sx, sy] = moments.spot;
  const [mx, my] = moments.missPoint;
  headless(storage, [
    `wait ${Math.max(1, moments.splash)}`, `screenshot ${ref("splash")}`,
    "until rStart", `wait ${moments.start}`, `screenshot ${ref("start")}`,
    "tap 240 420", "until rPlay max 120", "back", `wait ${moments.play}`, `screenshot ${ref("play")}`,
    "until rPlay", `wait ${Math.max(0, moments.findTap - moments.play)}`, `tap ${sx} ${sy}`,
    `wait ${Math.max(0, moments.found - 2)}`, `screenshot ${ref("found")}`,
    `wait ${Math.max(0, moments.missTap - moments.found)}`, `tap ${mx} ${my}`,
    `wait ${Math.max(0, moments.miss - 2)}`, `screenshot ${ref("miss")}`,
  ], "headless-first");
  headless(storage, [
    "until rStart", "wait 30", "tap 240 420", "until rPlay max 120", `wait ${moments.resumed}`,
    `screenshot ${ref("resumed")}`,
  ], "headless-reload");

  const judge = await browser.newPage();
  const report = {};
  for (const shot of shots) {
    const differing = await compare(judge, shot.file, ref(shot.name));
    report[shot.name] = differing;
    check(differing <= kMaxDiffering,
          `${shot.name}: ${(differing * 100).toFixed(2)} % of the pixels differ from the headless rendering`);
  }
  // The tolerance must tell screens apart, or the comparisons prove nothing.
  const apart = await compare(judge, path.join(outDir, "web-start.png"), ref("play"));
  check(apart > kMaxDiffering * 10, `the start and play screens stand apart (${(apart * 100).toFixed(1)} %)`);
  const apartMarks = await compare(judge, path.join(outDir, "web-play.png"), ref("miss"));
  check(apartMarks > kMaxDiffering * 2,
        `a find and a miss change the screen beyond the tolerance (${(apartMarks * 100).toFixed(1)} %)`);
  writeFileSync(path.join(outDir, "comparison.json"), JSON.stringify({ moments, report }, null, 1));
}

// The house ads' play of section 6, headless: the game makes the same ad calls
// (the desktop's house ads record the same ops as the scripted services), up
// to the card.
if (houseAds.ops) {
  const [mx, my] = JSON.parse(process.env.TS_MISS_POINT);
  const file = path.join(outDir, "headless-house-state.json");
  headless(path.join(outDir, "headless-house-save"), [
    "ads interstitial on", "until rStart", "wait 30", "tap 240 420", "until rPlay max 120", "back", "wait 120",
    ...[1, 2, 3].flatMap(() => [`tap ${mx} ${my}`, "wait 20"]), "wait 300", `state ${file}`,
  ], "headless-house");
  const upToCard = (ops) => ops.slice(0, ops.indexOf("show_interstitial:true") + 1);
  const want = upToCard(adOps(JSON.parse(readFileSync(file, "utf8"))));
  const got = upToCard(houseAds.ops);
  check(want.length > 0 && JSON.stringify(got) === JSON.stringify(want),
        `the page's ad calls up to the card are the headless run's (${got.join(" ")} | ${want.join(" ")})`);
}

await browser.close();
if (failures.length) {
  console.log(`web test: ${failures.length} failure(s)`);
  process.exit(1);
}
console.log("web test: all checks passed");
