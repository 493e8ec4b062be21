// The end of an attempt on screen: the backdrop over the play (oFondo) and
// the results panel (oWin: frame 0 lost, frame 1 won) that holds the buttons.
// The panel's stars count the misses of the attempt: three with none, two
// with one, one with two; none are lit after a loss.
#pragma once
#include "engine/Instance.h"

namespace ts {

class EndBackdrop : public Instance {
 public:
  void create() override;
};

// The lit stars of an attempt that ended won or lost with `lives` left.
int starsEarned(bool won, int lives);

class ResultsPanel : public Instance {
 public:
  void create() override;
  void draw() const override;
};

}  // namespace ts
