// The in-play options overlay's help button (oHelp): the tutorial again, on
// the same level. Only the game-wide `tuto` is set: the save keeps its value,
// so a game ended during the replay starts normally next time.
#pragma once
#include "widgets/Button.h"

namespace ts {

class HelpButton : public Button {
 public:
  HelpButton();

 protected:
  void action() override;
};

}  // namespace ts
