// The end of an attempt on screen: the backdrop over the play (oFondo) and
// the results panel (oWin: frame 0 lost, frame 1 won) that holds the buttons.
#pragma once
#include "engine/Instance.h"

namespace ts {

class EndBackdrop : public Instance {
 public:
  void create() override;
};

class ResultsPanel : public Instance {
 public:
  void create() override;
};

}  // namespace ts
