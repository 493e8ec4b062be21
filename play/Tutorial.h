// The tutorial (oTuto), shown over the level on the first play and when the
// in-play help asks for it. It lays its ground and picture over the level,
// shows the magnifier and hint buttons in front of them, rings the example
// difference and blinks the magnifier mark (10 frames in every 40), and keeps
// taps closed (`play` 99) until its close button or the back key restarts the
// screen.
#pragma once
#include "engine/Instance.h"

namespace ts {

class Tutorial : public Instance {
 public:
  void create() override;
};

// The blinking magnifier mark of the tutorial (oTutoZoom). No behaviour.
class TutorialMark : public Instance {
 public:
  void create() override;
};

// Ends the tutorial: seen for good (saved at once), and the screen starts again normally.
void endTutorial(Runtime& rt);

}  // namespace ts
