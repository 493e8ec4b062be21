// A full frame (step, draw list, rendering) of a screen with 60 turning sprites
// and 10 texts, against the same picture drawn with bare SDL calls, both on
// SDL's software renderer into a 480 x 800 surface (as the headless runs draw).
// Both halves draw the same copies with the same texture settings: a turned
// picture is blended and smoothed in either.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/Ratios.h"
#include "engine/Runtime.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/Renderer.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kFallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Each call makes a new surface that the caller owns. Alpha 220 leaves the badge partly
// see-through, so each copy needs real blending.
SDL_Surface* badge() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 240, 180, 60, 220));
  return s;
}

// The number varies the text from label to label: 61 gives "Score 5368 — 你好".
std::string label(int i) { return "Score " + std::to_string(i * 88) + " — 你好"; }

class Mover : public ts::Instance {
 public:
  void step() override {
    // The remainder wraps a sprite back to the left edge: on a 480-wide screen, 479 + 1.5 becomes
    // 0.5.
    x = std::fmod(x + 1.5, ts::kScreenW);
    angle += 2;
  }
};

class Label : public ts::Instance {
 public:
  void draw() const override {
    ts::TextStyle s;
    s.halign = ts::HAlign::Center;
    drawShadowText("font1", x, y, label(id()), s);
  }
};

struct Screen {
  Screen() {
    target = SDL_CreateRGBSurfaceWithFormat(0, ts::kScreenW, ts::kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(target);
  }
  ~Screen() {
    // The software renderer draws into the surface's pixels, so it has to go before the surface
    // does.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
  }
  SDL_Surface* target;
  SDL_Renderer* sdl;
};

void BM_RuntimeFrame(benchmark::State& state) {
  TTF_Init();
  {
    // The inner block ends before TTF_Quit, so whatever holds fonts is destroyed while SDL_ttf is
    // still up. Declared first, the screen is destroyed last, after the renderer and assets that
    // work with it.
    Screen screen;
    ts::Assets assets;
    assets.addPicture("sBadge", badge(), 1, 32, 32);
    assets.addFont("font1", kFont, 24, {kFallback});
    ts::Services svc;
    svc.assets = &assets;
    ts::Runtime rt(svc);
    rt.defineObject<Mover>("oMover");
    rt.defineObject<Label>("oLabel");
    rt.defineRoom({"r", ts::kScreenW, ts::kScreenH, {20, 40, 60}, {}});
    rt.setFirstRoom("r");
    rt.start();
    // The multipliers scatter the sprites without randomness, so each run draws the same picture:
    // sprite 13 starts at x = 481 % 480 = 1, y = 689.
    for (int i = 0; i < 60; ++i) rt.create("oMover", (i * 37) % 480, (i * 53) % 800)->sprite = assets.sprite("sBadge");
    for (int i = 0; i < 10; ++i) rt.create("oLabel", 240, 40 + i * 70);
    ts::Renderer renderer(screen.sdl, assets);
    for (auto _ : state) {
      rt.runFrame({});
      renderer.render(rt.drawList(), rt.views(), ts::kScreenW, ts::kScreenH, rt.room().background);
    }
  }
  TTF_Quit();
}
BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMicrosecond);

void BM_BareSdlFrame(benchmark::State& state) {
  TTF_Init();
  {
    Screen screen;
    SDL_Surface* b = badge();
    SDL_Texture* tex = SDL_CreateTextureFromSurface(screen.sdl, b);
    SDL_FreeSurface(b);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    TTF_Font* font = TTF_OpenFont(kFont, 24);
    std::vector<SDL_Texture*> texts;
    for (int i = 0; i < 10; ++i) {
      // The text is rasterized once, outside the timed loop, which then only copies textures. It
      // is white so that the colour modulation below can give both shadow and face from one
      // texture. 61 to 70 are the numbers ten labels get when counted on from 60 sprites.
      SDL_Surface* t = TTF_RenderUTF8_Blended(font, label(61 + i).c_str(), {255, 255, 255, 255});
      texts.push_back(SDL_CreateTextureFromSurface(screen.sdl, t));
      SDL_FreeSurface(t);
    }
    std::vector<double> xs(60), angles(60, 0);
    for (int i = 0; i < 60; ++i) xs[i] = (i * 37) % 480;
    for (auto _ : state) {
      SDL_SetRenderDrawColor(screen.sdl, 20, 40, 60, 255);
      SDL_RenderClear(screen.sdl);
      for (int i = 0; i < 60; ++i) {
        xs[i] = std::fmod(xs[i] + 1.5, ts::kScreenW);
        angles[i] += 2;
        SDL_FRect dst{float(xs[i] - 32), float((i * 53) % 800 - 32), 64, 64};
        // SDL turns clockwise for positive angles, so the minus sign turns the badge the other
        // way. The null centre means the middle of the 64 x 64 target, the same point as the
        // sprite's origin of 32, 32.
        SDL_RenderCopyExF(screen.sdl, tex, nullptr, &dst, -angles[i], nullptr, SDL_FLIP_NONE);
      }
      for (int i = 0; i < 10; ++i) {
        int w = 0, h = 0;
        SDL_QueryTexture(texts[i], nullptr, nullptr, &w, &h);
        for (int pass = 0; pass < 2; ++pass) {
          // Modulation multiplies the white texels: 0 makes the first pass a black shadow, 2
          // pixels right and down, and 255 leaves the second pass white on top of it.
          SDL_SetTextureColorMod(texts[i], pass ? 255 : 0, pass ? 255 : 0, pass ? 255 : 0);
          SDL_FRect dst{float(240 - w / 2 + (pass ? 0 : 2)), float(40 + i * 70 + (pass ? 0 : 2)), float(w), float(h)};
          SDL_RenderCopyF(screen.sdl, texts[i], nullptr, &dst);
        }
      }
      benchmark::DoNotOptimize(screen.target->pixels);
    }
    for (auto* t : texts) SDL_DestroyTexture(t);
    SDL_DestroyTexture(tex);
    TTF_CloseFont(font);
  }
  TTF_Quit();
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMicrosecond);
// Neither case uses real time, so CPU times are compared: a bare frame of 2.0 ms allows the engine
// 2.3 ms.
TS_BENCH_PAIR(BM_RuntimeFrame, BM_BareSdlFrame, 1.15);

}  // namespace

TS_BENCH_MAIN();
