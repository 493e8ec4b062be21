// The web build's run of the game: the browser's animation-frame callback
// drives it (tick), 60 game frames a second whatever the display's rate.
// The 480 x 800 screen is scaled to the page, letterboxed; mouse and touch are
// the one pointer; Escape and the browser's back gesture are the back key.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/common/FirstFinger.h"
#include "platform/common/FrameChange.h"
#include "platform/common/PointerQueue.h"
#include "platform/web/FrameClock.h"
#include "platform/web/LazyFiles.h"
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
  // The browser is back online: the files that failed are asked for again now.
  void online() { lazy_.retryFailed(); }
  // The same JSON as the headless `state` command.
  std::string stateJson() const;

 private:
  WebGame() = default;
  void fitToPage();
  void handle(const SDL_Event& e);
  // The pictures the frame just run draws: all here, some on their way, or
  // the level's own pictures unavailable (failed, and not fetched again yet:
  // offline). Asks for the missing ones.
  enum class Pictures { Here, Coming, Unavailable };
  Pictures pictures(double now);
  // Shows or hides the notice of a level whose pictures cannot be had.
  void setUnavailable(bool on);
  // The input of the next frame; while the notice shows, taps are not taken.
  InputFrame nextInput();
  void fetchLater(double now);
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
  FirstFinger finger_;
  LazyFiles lazy_;
  std::set<std::string> present_;  // pack files known to be in the file system
  std::string screen_;             // the screen of the last frame
  int pageW_ = 0, pageH_ = 0;
  int drawableW_ = 0, drawableH_ = 0;  // the canvas's size in device pixels
  FrameChange change_;
  bool repaint_ = true;  // the canvas lost its picture: the next frame is drawn
  std::vector<std::string> fonts_;        // the pack's main faces, fetched as the game starts
  bool textWaits_ = false;                // a frame wrote before they were all here
  bool heldWithoutText_ = false;          // the frame held is missing its text
  std::vector<std::string> fontsFirst_;   // fonts the language needs before the first text
  std::vector<std::string> soundsLater_;  // sounds fetched after the first screen (the music)
  std::vector<std::string> artLater_;     // UI art fetched after the first screen
  std::set<std::string> unavailable_;     // level pictures that failed and are not here yet
  InputFrame frozen_;                     // the input while the notice shows
  bool unavailableShown_ = false;
  long framesRun_ = 0;
  bool waiting_ = false;
  bool shown_ = false;
};

}  // namespace ts
