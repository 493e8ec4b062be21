#include "platform/web/WebGame.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "core/AssetNames.h"
#include "core/GameState.h"
#include "core/HouseAds.h"
#include "engine/Runtime.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"
#include "game/GameSetup.h"
#include "platform/common/Host.h"
#include "platform/common/HouseAdWindow.h"
#include "platform/desktop/Presenter.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebDialogs.h"
#include "platform/web/WebVibration.h"

namespace ts {

namespace {

constexpr const char* kDataDir = "/data";
// Frames before the music is fetched: the first screen shows first.
constexpr long kLaterFilesAfter = 30;
// Levels whose pictures are fetched ahead of the player (and so kept by the
// page's offline cache): the next one the player will see and the two after.
constexpr int kLevelsAhead = 3;
// The sounds that are not in the start-up download.
constexpr const char* kSoundsLater[] = {asset::sound_background};

// The stage the page gives the game: the window inside the safe-area insets.
EM_JS(int, ts_page_width, (), {
  var s = document.getElementById("stage");
  return Math.max(1, (s ? s.clientWidth : window.innerWidth) | 0);
});
EM_JS(int, ts_page_height, (), {
  var s = document.getElementById("stage");
  return Math.max(1, (s ? s.clientHeight : window.innerHeight) | 0);
});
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
// The notice over a level whose pictures cannot be downloaded now (0 hides it).
EM_JS(void, ts_show_unavailable, (int level), {
  if (Module.onPicturesUnavailable) Module.onPicturesUnavailable(level);
});
EM_JS(void, ts_first_frame, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});

double nowSeconds() { return emscripten_get_now() / 1000.0; }

// The two copies of a level's picture, as against thumbnails and feed pictures.
bool isLevelPicture(const Sprite& s) { return s.name() == "sLevelTop" || s.name() == "sLevelBottom"; }

// Languages whose texts need the fallback font (CJK glyphs).
bool needsFallbackFont(const std::string& lang) { return lang == "zh" || lang == "ja" || lang == "ko"; }

// The font files the pack names under `key` ("file": the main faces,
// "fallback": the CJK faces), as paths in the file system: none of them is
// in the start-up download.
std::vector<std::string> fontFiles(const std::string& key) {
  std::vector<std::string> files;
  std::ifstream in(std::string(kDataDir) + "/manifest/fonts.ini");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0) continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos || line.find_first_not_of(" \t", key.size()) != eq) continue;
    std::string path = line.substr(eq + 1);
    path.erase(0, path.find_first_not_of(" \t"));
    path.erase(std::min(path.size(), path.find_first_of(" \t;\r")));
    if (path.empty()) continue;
    if (path[0] != '/') path = std::string(kDataDir) + "/" + path;  // a font of the pack itself
    if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
  }
  return files;
}

// The UI art that is not in the start-up download (the build lists it).
std::vector<std::string> laterArt() {
  std::vector<std::string> files;
  std::ifstream in(std::string(kDataDir) + "/later.txt");
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] == '/') files.push_back(line);
  return files;
}

}  // namespace

std::unique_ptr<WebGame> WebGame::start() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers are handled as fingers, once
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return nullptr;
  }
  // The 2D renderer draws without a depth buffer: none to allocate and clear
  // with every frame.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  std::unique_ptr<WebGame> g(new WebGame);
  g->pageW_ = ts_page_width();
  g->pageH_ = ts_page_height();
  g->window_ = SDL_CreateWindow("Twinsight", 0, 0, g->pageW_, g->pageH_, SDL_WINDOW_ALLOW_HIGHDPI);
  g->sdl_ =
      g->window_ ? SDL_CreateRenderer(g->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
  if (!g->sdl_) {
    std::fprintf(stderr, "canvas: %s\n", SDL_GetError());
    return nullptr;
  }
  Options options;
  options.storage = WebStorage::kDir;
  options.data = kDataDir;
  options.canClose = false;
  g->host_ = std::make_unique<Host>(options, Audio::Output::Device, webBackend());
  g->renderer_ = std::make_unique<Renderer>(g->sdl_, g->host_->assets);
  g->presenter_ = std::make_unique<Presenter>(g->window_, g->sdl_);
  g->host_->setDialogs(std::make_unique<WebDialogs>(&g->host_->log));
  g->host_->setVibration(std::make_unique<WebVibration>(&g->host_->log));
  g->storage_ = std::make_unique<WebStorage>(g->host_->log);
  g->house_ = makeHouseAds(*g->host_, !ts_page_houseads_off());
  g->houseWindow_ = std::make_unique<HouseAdWindow>(*g->house_, *g->renderer_);
  g->presenter_->setOverlay([w = g->houseWindow_.get()](SDL_Renderer* r) { w->paintBanner(r); });
  g->fitToPage();

  const double now = nowSeconds();
  // A language written in CJK waits for the fallback font (about 5 MB) before
  // its first text. The others do without it: a font takes its fallback
  // faces when it opens, at its first text, and it would come long after.
  // The main faces come at once: the splash and the start screen write no
  // text, and a screen that does waits for them.
  g->fonts_ = fontFiles("file");
  for (const std::string& font : g->fonts_) g->lazy_.request(font, now);
  g->soundsLater_.assign(std::begin(kSoundsLater), std::end(kSoundsLater));
  g->artLater_ = laterArt();
  if (needsFallbackFont(g->host_->device->language())) {
    g->fontsFirst_ = fontFiles("fallback");
    for (const std::string& font : g->fontsFirst_) g->lazy_.request(font, now);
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
  // A canvas of another size has lost its picture: the next frame is drawn
  // whatever it holds.
  if (dw != drawableW_ || dh != drawableH_) repaint_ = true;
  drawableW_ = dw, drawableH_ = dh;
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
      if (e.type == SDL_FINGERDOWN && SDL_GetNumTouchFingers(e.tfinger.touchId) <= 1) finger_.forget();
      const auto change = e.type == SDL_FINGERDOWN ? FirstFinger::Change::Down
                          : e.type == SDL_FINGERUP ? FirstFinger::Change::Up
                                                   : FirstFinger::Change::Move;
      const FirstFinger::Action action = finger_.on(e.tfinger.fingerId, change);
      if (action == FirstFinger::Action::Ignore) break;
      if (action == FirstFinger::Action::Cancel) {
        pointer_.cancel();
        break;
      }
      const double wx = e.tfinger.x * pageW_, wy = e.tfinger.y * pageH_;
      const Vec2 l = presenter_->toLogical(wx, wy), d = presenter_->toDevice(wx, wy);
      if (action == FirstFinger::Action::Move)
        pointer_.move(l, d);
      else
        pointer_.button(action == FirstFinger::Action::Down, l, d);
      break;
    }
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) pointer_.back();
      break;
    default: break;
  }
}

WebGame::Pictures WebGame::pictures(double now) {
  Pictures result = Pictures::Here;
  for (const DrawCmd& c : rt_->drawList().commands()) {
    // The pack's pictures: level pictures and thumbnails (patterns) and the
    // UI art (strips) that is not in the start-up download.
    if (c.kind != DrawCmd::Kind::Sprite || !c.sprite || c.sprite->source() == Sprite::Source::Picture) continue;
    const std::string file = c.sprite->fileOf(c.frame);
    if (file.empty() || present_.count(file)) continue;
    lazy_.request(file, now);
    const LazyFiles::State state = lazy_.state(file);
    if (state == LazyFiles::State::Present) {
      present_.insert(file);
      unavailable_.erase(file);
      continue;
    }
    // A thumbnail or a feed picture that fails is drawn without it; the
    // level's own pictures are the game itself.
    const bool levelPicture = isLevelPicture(*c.sprite);
    if (state == LazyFiles::State::Failed && levelPicture) unavailable_.insert(file);
    if (levelPicture && unavailable_.count(file))
      result = Pictures::Unavailable;
    else if (state == LazyFiles::State::Loading && result == Pictures::Here)
      result = Pictures::Coming;
  }
  // A frame that wrote with a font not here yet (its text left out) waits
  // for the main faces, as for a picture.
  if (host_->assets.askedForMissingFont()) textWaits_ = true;
  if (textWaits_) {
    bool here = true;
    for (const std::string& font : fonts_) {
      lazy_.request(font, now);  // again, after a failure
      here = here && lazy_.state(font) == LazyFiles::State::Present;
    }
    if (here)
      textWaits_ = false;
    else if (result == Pictures::Here)
      result = Pictures::Coming;
  }
  return result;
}

void WebGame::setUnavailable(bool on) {
  if (on == unavailableShown_) return;
  unavailableShown_ = on;
  ts_show_unavailable(on ? gs(*rt_).level : 0);
}

InputFrame WebGame::nextInput() {
  InputFrame in = pointer_.next();
  if (!unavailableShown_) {
    frozen_ = in;
    return in;
  }
  // The pointer stands where it was: no press, no release, no tap; the back
  // key still leads away.
  InputFrame held = frozen_;
  held.back = in.back;
  return held;
}

// The files the first screen does without: the rest of the UI art, and the
// music, which starts once it is here.
void WebGame::fetchLater(double now) {
  if (framesRun_ < kLaterFilesAfter) return;
  for (const std::string& file : artLater_) lazy_.request(file, now);
  artLater_.clear();
  if (soundsLater_.empty()) return;
  std::erase_if(soundsLater_, [&](const std::string& name) {
    const SoundAsset* sound = host_->assets.sound(name);
    if (!sound) return true;
    lazy_.request(sound->file, now);
    if (lazy_.state(sound->file) != LazyFiles::State::Present) return false;
    if (host_->audio) host_->audio->soundArrived(name);
    return true;
  });
}

void WebGame::prefetchLevel(int level, double now) {
  if (level < 1 || level > kLevels) return;
  for (const char* name : {"sLevelTop", "sLevelBottom"})
    if (const Sprite* s = host_->assets.sprite(name)) lazy_.request(s->fileOf(level - 1), now);
}

// The levels the next play screens will most likely show, fetched while this
// screen shows, so that they play offline too. A level-select page fetches its
// eight small thumbnails when drawn.
void WebGame::prefetchForScreen(double now) {
  const int next = screen_ == "rPlay" ? gs(*rt_).level + 1 : gs(*rt_).level;
  for (int k = 0; k < kLevelsAhead; ++k) prefetchLevel(next + k, now);
}

void WebGame::present() {
  if (house_ && house_->covering()) {
    // A card stands over the game: the screen texture, the card painted on it.
    renderer_->render(rt_->drawList(), rt_->views(), rt_->room().width, rt_->room().height, rt_->room().background);
    houseWindow_->paintCard(sdl_);
    presenter_->present(renderer_->screen());
  } else {
    // Into the canvas's letterbox; the magnifier's views straight from the
    // room's canvas, without a screen texture between.
    presenter_->show(*renderer_, rt_->drawList(), rt_->views(), rt_->room().width, rt_->room().height,
                     rt_->room().background);
  }
  change_.shown(house_.get());
  repaint_ = false;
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
  const Pictures p = fontsFirst_.empty() ? pictures(now) : Pictures::Coming;
  waiting_ = p == Pictures::Coming;
  setUnavailable(p == Pictures::Unavailable);
  ts_show_loading(waiting_ ? 1 : 0);
  if (waiting_) {
    clock_.restart();
    return true;
  }
  // The frame that was waiting, unless its text was left out: the next one
  // writes it.
  if (framesRun_ > 0 && !heldWithoutText_) present();
  heldWithoutText_ = false;
  return false;
}

// Runs the frames due now; false when one of them waits for a picture.
bool WebGame::runFrames(double now) {
  bool ran = false;
  for (int n = clock_.advance(now); n > 0 && !rt_->ended(); --n) {
    // The house ads see the input first (a card takes it) and run their
    // clock with the game's frames, as on the desktop.
    InputFrame in = nextInput();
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
    const Pictures p = pictures(now);
    setUnavailable(p == Pictures::Unavailable);
    if (p == Pictures::Coming) {
      waiting_ = true;
      heldWithoutText_ = textWaits_;
      ts_show_loading(1);
      clock_.restart();
      return false;
    }
  }
  // A frame like the one on the screen is not drawn again: the canvas keeps
  // showing it, and the GPU rests while the magnifier stands still.
  if (ran && (change_.due(*rt_, *renderer_, house_.get()) || repaint_)) present();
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
  fetchLater(now);
}

std::string WebGame::stateJson() const { return rt_->state().dump(); }

}  // namespace ts
