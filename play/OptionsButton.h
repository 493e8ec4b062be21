// The options button (oPlayOptions) of the play screen's HUD: it opens the
// in-play options overlay (`play` 5, `back` 1): the three setting toggles,
// help (the tutorial again), menu and the back button over a backdrop, with
// the magnifier switched off. The button, the back button and the back key
// close it into free play.
#pragma once
#include "engine/Instance.h"

namespace ts {

class OptionsButton : public Instance {
 public:
  void create() override;
  void press() override;
  void release() override;
  void leave() override;

  // The closing's effects on the button itself.
  void closed();

  int go = 0, tf = 0;

 private:
  bool inBox() const;
  void open();
};

// Closes the overlay: every object it made goes, free play again, the
// magnifier usable (and off). The same for each of its three triggers.
void closeOptionsOverlay(Runtime& rt);

}  // namespace ts
