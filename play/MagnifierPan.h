// The magnifier's pan controller (oView), alive while the magnifier is on.
// Both zoom regions follow the finger together, one play-screen pixel per raw
// device pixel; touches below the pictures neither pan nor move the reference
// point. Its hold guard closes taps (`play` 0) once a press has been held for
// 0.2 seconds, so the release that ends a drag finds no tap to take; the
// release anywhere then opens them again.
#pragma once
#include "engine/Instance.h"

namespace ts {

class MagnifierPan : public Instance {
 public:
  void create() override;
  void step() override;
  void globalRelease() override;

  double drag_x = 0, drag_y = 0;  // the last raw touch position used for panning
};

}  // namespace ts
