// The on-screen back button `obj_back`: the exit button of the start screen
// (frame 1), the way home of the secondary screens (frame 0). On the menu
// screens it is drawn smaller, at 0.9 x 0.72, a little up and left of where
// it was placed; its hit box still comes from the image at full size.
#pragma once
#include "widgets/Button.h"

namespace ts {

class BackButton : public Button {
 public:
  BackButton();
  void create() override;

 protected:
  void action() override;
};

}  // namespace ts
