// The tutorial's close button (oPlay2), in the player's language (image frame
// `idioma`). A common button whose action, a frame after the confirming
// release, ends the tutorial; every release anywhere makes it pulse twice, so
// a player tapping the dimmed level finds the way out.
#pragma once
#include "widgets/Button.h"

namespace ts {

class TutorialClose : public Button {
 public:
  TutorialClose();
  void create() override;
  void step() override;
  void globalRelease() override;

 protected:
  void action() override;

 private:
  int pulseFrames_ = 0;  // frames of the double pulse still to run; 0: none
  bool pulseDue_ = false;
};

}  // namespace ts
