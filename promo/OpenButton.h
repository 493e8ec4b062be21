// oGplay: the game-of-the-day screen's open button. A common button whose
// action asks the screen to open the featured game's page; a tap on the
// picture makes it pulse twice to point at it.
#pragma once
#include "widgets/Button.h"

namespace ts {

class OpenButton : public Button {
 public:
  OpenButton();
  void create() override;
  // Starts the double pulse; does nothing while one runs.
  void startPulse();

 protected:
  void action() override;

 private:
  void pulseStep();

  int pulsing = 0;
  int grow = 1;
  int pulses = 0;
};

}  // namespace ts
