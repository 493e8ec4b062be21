// The whole game as a headless run plays it: the services made from the
// options (scripted boxes, no sound device), the runtime with the game
// registered, the automation interface, and SDL's software renderer drawing
// into an off-screen 480 x 800 image when a screenshot asks for it. The
// binary, the in-process test sessions and the benchmarks all set the game up
// through this one object.
#pragma once
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Runtime.h"
#include "engine/gfx/Renderer.h"
#include "platform/common/GameEntry.h"
#include "platform/common/Host.h"
#include "platform/headless/Automation.h"

namespace ts {

class HeadlessGame {
 public:
  // `extend` adds set-up of the caller's own after the game's, before start();
  // `sdl` draws the frames (null: a software renderer on a 480 x 800 image);
  // without `boxes` the game runs as on a device that has no question boxes.
  HeadlessGame(const Options& options, const RegisterGame& registerGame,
               const std::function<void(Runtime&)>& extend = {}, SDL_Renderer* sdl = nullptr, bool boxes = true);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // False when the software renderer could not be made (SDL_GetError says why).
  bool ready() const { return renderer_ != nullptr; }
  // Enters the first screen. Call once, after ready().
  void start() { rt_->start(); }
  // Draws the last frame into the renderer's target.
  void render();

  Runtime& rt() { return *rt_; }
  const Runtime& rt() const { return *rt_; }
  Host& host() { return host_; }
  const Host& host() const { return host_; }
  ScriptedDialogs& dialogs() { return *dialogs_; }
  Automation& automation() { return *automation_; }
  Renderer& renderer() { return *renderer_; }

 private:
  Host host_;
  ScriptedDialogs* dialogs_ = nullptr;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* ownSdl_ = nullptr;
  std::unique_ptr<Runtime> rt_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Automation> automation_;
};

}  // namespace ts
