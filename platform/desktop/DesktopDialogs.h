// The desktop's blocking boxes: the game's own modal box drawn over the last
// frame, answered with the mouse, a finger or the keyboard (Enter or Y for yes,
// Escape, Backspace, N or the back key for no). Closing the window, or
// SIGTERM, answers no and leaves the quit request for the main loop.
#pragma once
#include "engine/ui/Dialogs.h"

namespace ts {

class Assets;
class Presenter;
class Renderer;

class DesktopDialogs : public Dialogs {
 public:
  DesktopDialogs(EventLog* log, Renderer& renderer, Presenter& presenter, Assets& assets)
      : Dialogs(log), renderer_(renderer), presenter_(presenter), assets_(assets) {}

 protected:
  void showMessage(const std::string& text) override { runBox(text, false); }
  bool askQuestion(const std::string& text) override { return runBox(text, true); }

 private:
  bool runBox(const std::string& text, bool question);
  Renderer& renderer_;
  Presenter& presenter_;
  Assets& assets_;
};

}  // namespace ts
