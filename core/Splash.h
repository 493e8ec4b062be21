// The splash: the title art fades in while the loader works, and two seconds
// after it appears the start screen opens; its five rings fill one by one
// on the way. On the way it alternates the
// game-of-the-day feed, but only when the network is up.
#pragma once
#include "engine/Instance.h"

namespace ts {

// The first screen of every run: the controller, the loader and the splash.

class oFirst : public Instance {
 public:
  oFirst();
  void create() override;
  void step() override;
  void draw() const override;

 private:
  void handOver();
  int fade_ = 0;    // frames faded in so far
  int frames_ = 0;  // frames shown so far: the loading dots fill with them
};

}  // namespace ts
