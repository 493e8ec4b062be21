// The device back key, `oBack`: one on every screen where the key acts. What
// it does follows the back-key mode `back`:
//   0   navigate: home from the secondary screens and from play (music
//       stopped), the exit question on the start screen;
//   1   the in-play options overlay is open: it closes on the play screen;
//       anywhere else (left through the overlay's menu button) the key
//       navigates as in mode 0 and the mode goes back to 0;
//   2   end the tutorial: saved as seen, and the screen starts again;
//   30  the magnifier is on and closes itself; 99 results pending: nothing.
#pragma once
#include "engine/Instance.h"

namespace ts {

class BackKey : public Instance {
 public:
  void backKey() override;

 private:
  void navigate();
};

}  // namespace ts
