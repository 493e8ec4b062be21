// The web build's run of the game: the browser's animation-frame callback
// drives it (tick), 60 game frames a second whatever the display's rate.
// The 480 x 800 screen is scaled to the page, letterboxed; mouse and touch are
// the one pointer; Escape and the browser's back gesture are the back key.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/web/FrameClock.h"
#include "platform/web/LazyFiles.h"
#include "platform/common/PointerQueue.h"
#include "platform/web/WebStorage.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace ts {

class Host;
class HouseAdWindow;
class HouseAds;
class Presenter;
class Renderer;
class Runtime;

class WebGame {
 public:
  // Opens the canvas and starts the game; null when WebGL is not available.
  static std::unique_ptr<WebGame> start();
  ~WebGame();

  void tick();
  void back() { pointer_.back(); }
  // The same JSON as the headless `state` command.
  std::string stateJson() const;

 private:
  WebGame() = default;
  void fitToPage();
  void handle(const SDL_Event& e);
  // Whether the frame just run draws a level picture that is not here yet;
  // asks for it if so.
  bool waitsForPictures(double now);
  bool holding(double now);
  bool runFrames(double now);
  void prefetchForScreen(double now);
  void prefetchLevel(int level, double now);
  void present();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Host> host_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Presenter> presenter_;
  std::unique_ptr<HouseAds> house_;  // the desktop's house ads, the same on the page
  std::unique_ptr<HouseAdWindow> houseWindow_;
  std::unique_ptr<Runtime> rt_;
  std::unique_ptr<WebStorage> storage_;
  FrameClock clock_;
  PointerQueue pointer_;
  LazyFiles lazy_;
  std::set<std::string> present_;  // pack files known to be in the file system
  std::string screen_;             // the screen of the last frame
  int pageW_ = 0, pageH_ = 0;
  std::vector<std::string> fallbacks_;   // fallback fonts not yet asked for
  std::vector<std::string> fontsFirst_;  // fonts the language needs before the first text
  long framesRun_ = 0;
  bool waiting_ = false;
  bool shown_ = false;
};

}  // namespace ts
