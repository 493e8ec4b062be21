// The magnifier's pan controller (oView), alive while the magnifier is on.
// Both zoom regions follow the finger together, one play-screen pixel per
// pixel of the game's 480 x 800 screen that the finger travels, so the
// enlarged pictures move the same on a display of any size or density (the
// window's scale and the device's pixel ratio are divided out by the
// platform, which hands the pointer over in screen pixels); touches below the pictures neither pan nor move the
// reference point. Its hold guard closes taps (`play` 0) once a press has been held for 0.2 seconds, so the release
// that ends a drag finds no tap to take; the release anywhere then opens them again.
#pragma once
#include "engine/Instance.h"

namespace ts {

class MagnifierPan : public Instance {
 public:
  void create() override;
  void step() override;
  void globalRelease() override;

  double drag_x = 0, drag_y = 0;  // the last screen position used for panning
};

}  // namespace ts
