// The real game on its screens against the same pictures drawn with bare SDL
// calls: a play frame on the software renderer (as headless runs draw) and on
// the desktop's accelerated renderer in a window (needs a display: run under
// Xvfb, scripts/bench.sh does), entering the play screen, a level-select page,
// one save, headless frames a second, and resident memory over all 300 levels.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/Ratios.h"
#include "core/GameState.h"
#include "core/Rooms.h"
#include "core/SaveFile.h"
#include "engine/gfx/Sprite.h"

namespace ts::bench {
namespace {

constexpr RectD kWholeWindow{0, 0, kScreenW, kScreenH};
// Frames drawn before the window cases are timed: the software OpenGL
// compiles its shaders on their first use.
constexpr int kWarmUp = 60;
constexpr Color kBorder{12, 18, 28};

// A frame's draw list turned into textures of a bare SDL renderer and drawn
// with plain SDL calls: opaque pictures copied unblended, smoothing only where
// a picture is scaled or turned; each text from the same cached line textures
// as the game's (Font::draw is a copy per line).
class BareScene {
 public:
  BareScene(SDL_Renderer* sdl, const DrawList& list, Color background) : sdl_(sdl), bg_(background) {
    for (const DrawCmd& c : list.commands()) {
      Item item{c};
      if (c.kind == DrawCmd::Kind::Sprite) {
        SDL_Surface* s =
            c.sprite->source() == Sprite::Source::Picture ? nullptr : IMG_Load(c.sprite->fileOf(c.frame).c_str());
        if (!s) continue;
        item.opaque = !SDL_ISPIXELFORMAT_ALPHA(s->format->format);
        item.texture = SDL_CreateTextureFromSurface(sdl, s);
        SDL_FreeSurface(s);
        if (!item.texture) continue;
        SDL_SetTextureBlendMode(item.texture, item.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const bool plain = c.angle == 0 && std::abs(c.xscale) == 1 && std::abs(c.yscale) == 1;
        SDL_SetTextureScaleMode(item.texture, plain ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
      }
      items_.push_back(item);
    }
  }
  ~BareScene() {
    for (Item& i : items_)
      if (i.texture) SDL_DestroyTexture(i.texture);
  }
  void draw() {
    SDL_SetRenderDrawColor(sdl_, bg_.r, bg_.g, bg_.b, 255);
    SDL_RenderClear(sdl_);
    for (const Item& i : items_) {
      const DrawCmd& c = i.cmd;
      if (c.kind == DrawCmd::Kind::Rect) {
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl_, c.color.r, c.color.g, c.color.b, Uint8(c.alpha * 255 + 0.5));
        SDL_FRect r{float(std::min(c.x, c.x2)), float(std::min(c.y, c.y2)), float(std::abs(c.x2 - c.x)),
                    float(std::abs(c.y2 - c.y))};
        c.outline ? SDL_RenderDrawRectF(sdl_, &r) : SDL_RenderFillRectF(sdl_, &r);
        continue;
      }
      if (c.kind == DrawCmd::Kind::Text) {
        if (c.font) c.font->draw(sdl_, c.x, c.y, c.text, c.style);
        continue;
      }
      const Sprite& s = *c.sprite;
      SDL_Rect src{s.stripOffset(c.frame), 0, s.width(), s.height()};
      const float dw = float(s.width() * std::abs(c.xscale)), dh = float(s.height() * std::abs(c.yscale));
      SDL_FRect dst{float(c.x - s.xorig() * std::abs(c.xscale)), float(c.y - s.yorig() * std::abs(c.yscale)), dw, dh};
      SDL_SetTextureAlphaMod(i.texture, Uint8(c.alpha * 255 + 0.5));
      if (c.angle == 0) {
        SDL_RenderCopyF(sdl_, i.texture, &src, &dst);
      } else {
        SDL_RenderCopyExF(sdl_, i.texture, &src, &dst, -c.angle, nullptr, SDL_FLIP_NONE);
      }
    }
  }

 private:
  struct Item {
    DrawCmd cmd;
    SDL_Texture* texture = nullptr;
    bool opaque = false;
  };
  SDL_Renderer* sdl_;
  Color bg_;
  std::vector<Item> items_;
};

// A 480 x 800 window with the desktop's renderer; `ok` false without a display.
struct Window {
  Window() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window = SDL_CreateWindow("bench", 0, 0, kScreenW, kScreenH, 0);
    if (window) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  }
  ~Window() {
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool ok() const { return sdl != nullptr; }
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
};

void BM_PlayFrameSoftware(benchmark::State& state) {
  BenchGame g;
  if (!g.run(kToPlay)) return state.SkipWithError("the play screen was not reached");
  for (auto _ : state) {
    g.rt().runFrame({});
    g.render();
  }
}
BENCHMARK(BM_PlayFrameSoftware)->Unit(benchmark::kMillisecond);

void BM_PlayFrameSoftwareBare(benchmark::State& state) {
  BenchGame g;
  if (!g.run(kToPlay)) return state.SkipWithError("the play screen was not reached");
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  {
    BareScene scene(sdl, g.rt().drawList(), g.rt().room().background);
    for (auto _ : state) {
      scene.draw();
      benchmark::DoNotOptimize(target->pixels);
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_PlayFrameSoftwareBare)->Unit(benchmark::kMillisecond);
TS_BENCH_PAIR(BM_PlayFrameSoftware, BM_PlayFrameSoftwareBare, 1.15);

void BM_PlayFrameDesktop(benchmark::State& state) {
  Window w;
  if (!w.ok()) return state.SkipWithError("no display (run under Xvfb: scripts/bench.sh)");
  {
    BenchGame g(w.sdl);
    if (!g.run(kToPlay)) return state.SkipWithError("the play screen was not reached");
    auto frame = [&] {
      g.rt().runFrame({});
      const Runtime& rt = g.rt();
      g.renderer().renderToWindow(rt.drawList(), rt.views(), rt.room().width, rt.room().height, rt.room().background,
                                  kWholeWindow, kBorder);
      SDL_RenderPresent(w.sdl);
    };
    for (int i = 0; i < kWarmUp; ++i) frame();
    for (auto _ : state) frame();
  }
}
BENCHMARK(BM_PlayFrameDesktop)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlayFrameDesktopBare(benchmark::State& state) {
  Window w;
  if (!w.ok()) return state.SkipWithError("no display (run under Xvfb: scripts/bench.sh)");
  {
    BenchGame g;
    if (!g.run(kToPlay)) return state.SkipWithError("the play screen was not reached");
    BareScene scene(w.sdl, g.rt().drawList(), g.rt().room().background);
    auto frame = [&] {
      scene.draw();
      SDL_RenderPresent(w.sdl);
    };
    for (int i = 0; i < kWarmUp; ++i) frame();
    for (auto _ : state) frame();
  }
}
BENCHMARK(BM_PlayFrameDesktopBare)->Unit(benchmark::kMillisecond)->UseRealTime();
TS_BENCH_PAIR(BM_PlayFrameDesktop, BM_PlayFrameDesktopBare, 1.15);

// The two window cases above in one window, their frames interleaved in runs
// of ten, so that a busy machine slows both alike: the ratio of their times.
void BM_PlayFrameDesktopPaired(benchmark::State& state) {
  Window w;
  if (!w.ok()) return state.SkipWithError("no display (run under Xvfb: scripts/bench.sh)");
  {
    BenchGame g(w.sdl);  // one game a process: the bare half draws its frame as it stands
    if (!g.run(kToPlay)) return state.SkipWithError("the play screen was not reached");
    BareScene scene(w.sdl, g.rt().drawList(), g.rt().room().background);
    auto engineFrame = [&] {
      g.rt().runFrame({});
      const Runtime& rt = g.rt();
      g.renderer().renderToWindow(rt.drawList(), rt.views(), rt.room().width, rt.room().height, rt.room().background,
                                  kWholeWindow, kBorder);
      SDL_RenderPresent(w.sdl);
    };
    auto bareFrame = [&] {
      scene.draw();
      SDL_RenderPresent(w.sdl);
    };
    for (int i = 0; i < kWarmUp; ++i) engineFrame(), bareFrame();
    using Clock = std::chrono::steady_clock;
    Clock::duration engine{}, bare{};
    for (auto _ : state) {
      const auto t0 = Clock::now();
      for (int i = 0; i < 10; ++i) engineFrame();
      const auto t1 = Clock::now();
      for (int i = 0; i < 10; ++i) bareFrame();
      engine += t1 - t0;
      bare += Clock::now() - t1;
    }
    const double e = std::chrono::duration<double, std::milli>(engine).count();
    const double b = std::chrono::duration<double, std::milli>(bare).count();
    const double frames = 10.0 * double(state.iterations());
    state.counters["engine_ms"] = e / frames;
    state.counters["bare_ms"] = b / frames;
    state.counters["ratio"] = b > 0 ? e / b : 0;
  }
}
BENCHMARK(BM_PlayFrameDesktopPaired)->Unit(benchmark::kMillisecond)->UseRealTime();
TS_BENCH_RATIO(BM_PlayFrameDesktopPaired, 1.15);

// Next on the results panel: the frame that enters the play screen of the
// following level, up to its first frame drawn, against a steady play frame
// (BM_PlayFrameSoftware). The panel shows for a second and more before the
// tap; the pause of 30 ms stands for it (the next level is decoded meanwhile).
void BM_EnterPlay(benchmark::State& state) {
  BenchGame g;
  if (!g.run(kToPlay)) return state.SkipWithError("the play screen was not reached");
  g.render();
  int level = 1;
  for (auto _ : state) {
    state.PauseTiming();
    SDL_Delay(30);
    level = level % kLevels + 1;
    g.gs().level = level;
    g.rt().gotoRoom(kPlayRoom);
    state.ResumeTiming();
    g.rt().runFrame({});  // the change of screen
    g.rt().runFrame({});  // its first frame
    g.render();
  }
}
BENCHMARK(BM_EnterPlay)->Unit(benchmark::kMillisecond);
TS_BENCH_MARGIN(BM_EnterPlay, BM_PlayFrameSoftware, 5.0);

// A level opened from the level select, its pictures not decoded before.
void BM_EnterPlayCold(benchmark::State& state) {
  BenchGame g;
  if (!g.run(kToPlay)) return state.SkipWithError("the play screen was not reached");
  g.render();
  int level = 1;
  for (auto _ : state) {
    state.PauseTiming();
    level = (level + 150) % kLevels + 1;  // far from the last: nothing decoded ahead
    g.gs().level = level;
    g.rt().gotoRoom(kPlayRoom);
    state.ResumeTiming();
    g.rt().runFrame({});
    g.rt().runFrame({});
    g.render();
  }
}
BENCHMARK(BM_EnterPlayCold)->Unit(benchmark::kMillisecond)->UseRealTime();
TS_BENCH_MARGIN(BM_EnterPlayCold, BM_PlayFrameSoftware, 5.0);

// Opening the level select on a page of levels, up to its first frame drawn.
void BM_LevelSelectPage(benchmark::State& state) {
  BenchGame g;
  if (!g.run("until rStart")) return state.SkipWithError("the start screen was not reached");
  for (auto _ : state) {
    g.rt().gotoRoom(kLevelRoom);
    g.rt().runFrame({});
    g.rt().runFrame({});
    g.render();
  }
}
BENCHMARK(BM_LevelSelectPage)->Unit(benchmark::kMillisecond);

void BM_SaveAll(benchmark::State& state) {
  BenchGame g;
  if (!g.run(kToPlay)) return state.SkipWithError("the play screen was not reached");
  for (auto _ : state) saveAll(g.rt());
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrames(benchmark::State& state) {
  BenchGame g;
  if (!g.run(kToPlay)) return state.SkipWithError("the play screen was not reached");
  for (auto _ : state) g.rt().runFrame({});
  state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFrames);

double residentMB() {
  malloc_trim(0);
  std::ifstream in("/proc/self/statm");
  long size = 0, resident = 0;
  in >> size >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Every level won in turn from level 1, as a player would: the five spots of
// the level table tapped, then Next on the results panel.
void BM_Run300Levels(benchmark::State& state) {
  std::vector<std::string> taps(kLevels + 1);
  {
    std::ifstream in(std::string(TS_DATA_DIR) + "/levels/table.txt");
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream row(line);
      int level = 0;
      row >> level;
      if (level < 1 || level > kLevels) continue;
      for (int d = 0; d < 5; ++d) {
        int tx = 0, ty = 0, bx = 0, by = 0;
        row >> tx >> ty >> bx >> by;
        taps[level] += "tap " + std::to_string(tx) + " " + std::to_string(ty) + "\nwait 1\n";
      }
    }
  }
  for (auto _ : state) {
    BenchGame g;
    g.dialogs().setFallback([](const std::string&) { return false; });
    double at10 = 0, at300 = 0;
    bool ok = g.run(std::string(kFirstPlay) + "wait 1");
    for (int level = 1; ok && level <= kLevels; ++level) {
      if (g.gs().level != level) {
        ok = false;
        break;
      }
      if (level == 10) at10 = residentMB();
      ok = g.run((level == 1 ? "wait 120\n" : "wait 121\n") + taps[level] + "wait 150");
      if (level == kLevels) break;
      ok = ok && g.run("tap 240 335\nuntil rPlay max 120\nwait 2");
    }
    at300 = residentMB();
    if (!ok) {
      std::fprintf(stderr, "stopped at level %d on %s\n", g.gs().level, g.rt().roomName().c_str());
      return state.SkipWithError("the run did not reach level 300");
    }
    state.counters["rss_at_10_MB"] = at10;
    state.counters["rss_at_300_MB"] = at300;
    state.counters["growth_MB"] = at300 - at10;
    state.counters["events"] = double(g.host().log.size());
    std::printf("resident memory from level 10 to level 300: %+.1f MB (goal at most 5 MB) %s\n", at300 - at10,
                at300 - at10 <= 5 ? "met" : "MISSED");
  }
}
BENCHMARK(BM_Run300Levels)->Unit(benchmark::kSecond)->Iterations(1);

// Starts `argv` and waits for it to end; false when it could not run or failed.
bool runProcess(std::vector<std::string> argv) {
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The desktop build from its start to its first frame presented
// (TS_EXIT_AFTER_FIRST_FRAME ends it there), against a bare SDL program that
// creates the same window and renderer and presents once; the two started in
// turn, so that a busy machine slows both alike.
void BM_StartToFirstFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("no display (run under Xvfb: scripts/bench.sh)");
  using Clock = std::chrono::steady_clock;
  Clock::duration game{}, bare{};
  for (auto _ : state) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "twinsight-start-XXXXXX").string();
    const std::string storage = mkdtemp(tmpl.data());
    setenv("TS_EXIT_AFTER_FIRST_FRAME", "1", 1);
    const auto t0 = Clock::now();
    const bool ok = runProcess({TS_BINARY, "--storage", storage});
    const auto t1 = Clock::now();
    unsetenv("TS_EXIT_AFTER_FIRST_FRAME");
    const bool bareOk = runProcess({TS_BARE_WINDOW});
    const auto t2 = Clock::now();
    std::error_code ec;
    std::filesystem::remove_all(storage, ec);
    if (!ok || !bareOk) return state.SkipWithError("the game or the bare program did not start");
    game += t1 - t0;
    bare += t2 - t1;
  }
  const double g = std::chrono::duration<double, std::milli>(game).count();
  const double b = std::chrono::duration<double, std::milli>(bare).count();
  state.counters["game_ms"] = g / double(state.iterations());
  state.counters["bare_ms"] = b / double(state.iterations());
  state.counters["ratio"] = b > 0 ? g / b : 0;
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
TS_BENCH_RATIO(BM_StartToFirstFrame, 1.3);

}  // namespace
}  // namespace ts::bench

TS_BENCH_MAIN();
