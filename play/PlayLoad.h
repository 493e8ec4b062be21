// The play screen's set-up (oPlayLoad): when rPlay starts it opens the level
// with its banner, fade and music (or, with `tuto` 1, the tutorial), places the five differences as pairs of
// spots, marks the ones found before, sets the lives, and removes itself.
#pragma once
#include "engine/Instance.h"

namespace ts {

class PlayLoad : public Instance {
 public:
  void roomStart() override;

 private:
  void openLevel();
  void openTutorial();
  void placeSpots(int level);
  void restoreFound(int level);
  void setLives(int level);
};

}  // namespace ts
