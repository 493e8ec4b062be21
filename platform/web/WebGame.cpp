#include "platform/web/WebGame.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "game/GameSetup.h"
#include "core/GameState.h"
#include "core/HouseAds.h"
#include "engine/Runtime.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"
#include "platform/common/Host.h"
#include "platform/common/HouseAdWindow.h"
#include "platform/desktop/Presenter.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebDialogs.h"

namespace ts {

namespace {

constexpr const char* kDataDir = "/data";
// Frames before the fallback fonts are fetched when the language does not need
// them at once: the first level's pictures come first.
constexpr long kFallbackFontsAfter = 600;

EM_JS(int, ts_page_width, (), { return Math.max(1, window.innerWidth | 0); });
EM_JS(int, ts_page_height, (), { return Math.max(1, window.innerHeight | 0); });
EM_JS(void, ts_show_loading, (int on), {
  var el = document.getElementById("loading");
  if (el) el.style.display = on ? "block" : "none";
});
// The player answered yes to leaving: a page cannot close itself.
EM_JS(void, ts_game_ended, (), {
  if (Module.onGameEnded) Module.onGameEnded();
});
// A page opened with ?houseads=off shows none, whatever deploy.ini says (a
// page that embeds the game where ads are unwanted; the browser test's
// comparison with the headless rendering, which has none).
EM_JS(int, ts_page_houseads_off, (), { return new URLSearchParams(location.search).get("houseads") === "off"; });
EM_JS(void, ts_first_frame, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});

double nowSeconds() { return emscripten_get_now() / 1000.0; }

// Languages whose texts need the fallback font (CJK glyphs).
bool needsFallbackFont(const std::string& lang) { return lang == "zh" || lang == "ja" || lang == "ko"; }

// The fallback font files the pack names: not in the start-up download.
std::vector<std::string> fallbackFonts() {
  std::vector<std::string> files;
  std::ifstream in(std::string(kDataDir) + "/manifest/fonts.ini");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("fallback", 0) != 0) continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string path = line.substr(eq + 1);
    path.erase(0, path.find_first_not_of(" \t"));
    path.erase(std::min(path.size(), path.find_first_of(" \t;\r")));
    if (!path.empty() && path[0] == '/' && std::find(files.begin(), files.end(), path) == files.end())
      files.push_back(path);
  }
  return files;
}

}  // namespace

std::unique_ptr<WebGame> WebGame::start() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers are handled as fingers, once
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<WebGame> g(new WebGame);
  g->pageW_ = ts_page_width();
  g->pageH_ = ts_page_height();
  g->window_ = SDL_CreateWindow("Twinsight", 0, 0, g->pageW_, g->pageH_, SDL_WINDOW_ALLOW_HIGHDPI);
  g->sdl_ = g->window_ ? SDL_CreateRenderer(g->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                       : nullptr;
  if (!g->sdl_) {
    std::fprintf(stderr, "canvas: %s\n", SDL_GetError());
    return nullptr;
  }
  Options options;
  options.storage = WebStorage::kDir;
  options.data = kDataDir;
  g->host_ = std::make_unique<Host>(options, Audio::Output::Device, webBackend());
  g->renderer_ = std::make_unique<Renderer>(g->sdl_, g->host_->assets);
  g->presenter_ = std::make_unique<Presenter>(g->window_, g->sdl_);
  g->host_->setDialogs(std::make_unique<WebDialogs>(&g->host_->log));
  g->storage_ = std::make_unique<WebStorage>(g->host_->log);
  g->house_ = makeHouseAds(*g->host_, !ts_page_houseads_off());
  g->houseWindow_ = std::make_unique<HouseAdWindow>(*g->house_, *g->renderer_);
  g->presenter_->setOverlay([w = g->houseWindow_.get()](SDL_Renderer* r) { w->paintBanner(r); });
  g->fitToPage();

  const double now = nowSeconds();
  // A language written in CJK waits for the fallback font (about 4 MB) before
  // its first text; the others fetch it later, for names in a feed.
  g->fallbacks_ = fallbackFonts();
  if (needsFallbackFont(g->host_->device->language())) {
    for (const std::string& font : g->fallbacks_) g->lazy_.request(font, now);
    g->fontsFirst_ = g->fallbacks_;
  }
  g->rt_ = std::make_unique<Runtime>(g->host_->services());
  registerGame(*g->rt_);
  g->rt_->start();
  g->screen_ = g->rt_->room().name;
  g->prefetchForScreen(now);
  return g;
}

WebGame::~WebGame() {
  rt_.reset();
  houseWindow_.reset();
  house_.reset();
  presenter_.reset();
  renderer_.reset();
  host_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

// The canvas fills the page; SDL makes its backing store the page size times
// the device pixel ratio, and the presenter letterboxes the screen into it.
void WebGame::fitToPage() {
  const int w = ts_page_width(), h = ts_page_height();
  if (w != pageW_ || h != pageH_) {
    pageW_ = w, pageH_ = h;
    SDL_SetWindowSize(window_, w, h);
  }
  int dw = 0, dh = 0;
  presenter_->drawableSize(dw, dh);
  host_->device->setDisplaySize(dw, dh);
  house_->setView(dw, dh, presenter_->scale());
}

void WebGame::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        pointer_.move(presenter_->toLogical(e.motion.x, e.motion.y), presenter_->toDevice(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        pointer_.button(e.type == SDL_MOUSEBUTTONDOWN, presenter_->toLogical(e.button.x, e.button.y),
                        presenter_->toDevice(e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      const double wx = e.tfinger.x * pageW_, wy = e.tfinger.y * pageH_;
      const Vec2 l = presenter_->toLogical(wx, wy), d = presenter_->toDevice(wx, wy);
      if (e.type == SDL_FINGERMOTION)
        pointer_.move(l, d);
      else
        pointer_.button(e.type == SDL_FINGERDOWN, l, d);
      break;
    }
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) pointer_.back();
      break;
    default:
      break;
  }
}

bool WebGame::waitsForPictures(double now) {
  bool missing = false;
  for (const DrawCmd& c : rt_->drawList().commands()) {
    if (c.kind != DrawCmd::Kind::Sprite || !c.sprite || c.sprite->source() != Sprite::Source::Pattern) continue;
    const std::string file = c.sprite->fileOf(c.frame);
    if (present_.count(file)) continue;
    lazy_.request(file, now);
    switch (lazy_.state(file)) {
      case LazyFiles::State::Present:
        present_.insert(file);
        break;
      case LazyFiles::State::Loading:
        missing = true;
        break;
      default:
        break;  // failed: drawn without it, asked for again later
    }
  }
  return missing;
}

void WebGame::prefetchLevel(int level, double now) {
  if (level < 1 || level > kLevels) return;
  for (const char* name : {"sLevelTop", "sLevelBottom"})
    if (const Sprite* s = host_->assets.sprite(name)) lazy_.request(s->fileOf(level - 1), now);
}

// The level the next play screen will most likely show, fetched while this
// screen shows. A level-select page fetches its eight small thumbnails when drawn.
void WebGame::prefetchForScreen(double now) {
  prefetchLevel(screen_ == "rPlay" ? gs(*rt_).level + 1 : gs(*rt_).level, now);
}

void WebGame::present() {
  renderer_->render(rt_->drawList(), rt_->views(), rt_->room().width, rt_->room().height, rt_->room().background);
  houseWindow_->paintCard(sdl_);
  presenter_->present(renderer_->screen());
  if (!shown_) {
    shown_ = true;
    ts_first_frame();
  }
}

// Whether the game still waits for files it is about to draw: the frames the
// player would otherwise lose to a blank picture do not run meanwhile.
bool WebGame::holding(double now) {
  std::erase_if(fontsFirst_, [&](const std::string& f) { return !lazy_.loading(f); });
  if (!waiting_ && fontsFirst_.empty()) return false;
  waiting_ = !fontsFirst_.empty() || waitsForPictures(now);
  ts_show_loading(waiting_ ? 1 : 0);
  if (waiting_) {
    clock_.restart();
    return true;
  }
  if (framesRun_ > 0) present();  // the frame that was waiting
  return false;
}

// Runs the frames due now; false when one of them waits for a picture.
bool WebGame::runFrames(double now) {
  bool ran = false;
  for (int n = clock_.advance(now); n > 0 && !rt_->ended(); --n) {
    // The house ads see the input first (a card takes it) and run their
    // clock with the game's frames, as on the desktop.
    InputFrame in = pointer_.next();
    house_->take(in);
    rt_->runFrame(in);
    house_->frame();
    ++framesRun_;
    ran = true;
    storage_->afterFrame();
    if (rt_->room().name != screen_) {
      screen_ = rt_->room().name;
      prefetchForScreen(now);
    }
    if (waitsForPictures(now)) {
      waiting_ = true;
      ts_show_loading(1);
      clock_.restart();
      return false;
    }
  }
  if (ran) present();
  return true;
}

void WebGame::tick() {
  if (rt_->ended()) {
    emscripten_cancel_main_loop();
    ts_game_ended();
    return;
  }
  fitToPage();
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  const double now = nowSeconds();
  if (holding(now) || !runFrames(now)) return;
  if (framesRun_ >= kFallbackFontsAfter && !fallbacks_.empty()) {
    for (const std::string& font : fallbacks_) lazy_.request(font, now);
    fallbacks_.clear();
  }
}

std::string WebGame::stateJson() const { return rt_->state().dump(); }

}  // namespace ts
