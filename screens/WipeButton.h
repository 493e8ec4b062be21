// `oRestart`: wipes all progress after a question. Yes deletes the save file
// and starts the game again as on its very first start; no rebuilds the screen.
#pragma once
#include "widgets/Button.h"

namespace ts {

class WipeButton : public Button {
 public:
  WipeButton();

 protected:
  void action() override;
};

}  // namespace ts
