// The paging arrows of level select, `oFAtras` (previous, frame 0) and
// `oFSiguiente` (next, frame 1): common buttons whose action runs on the
// confirming release. The pages wrap around: after the last comes the first.
#pragma once
#include "widgets/Button.h"

namespace ts {

class Runtime;

// Level select one page on (+1) or back (-1), wrapping around.
void turnPage(Runtime& rt, int direction);

class PageButton : public Button {
 public:
  explicit PageButton(int direction);

 protected:
  void action() override;

 private:
  int direction_;  // +1 next, -1 previous
};

}  // namespace ts
