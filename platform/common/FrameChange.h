// Whether the frame just run must be drawn again: its picture differs from
// the one on the screen, a card of the house ads stands over it (it moves on
// its own, and is shown once more as it goes), or the banner changed. A frame
// like the last one shown is not drawn at all: while the magnifier stands
// still, or a screen waits for a touch, the display keeps what it has.
#pragma once
#include <array>

namespace ts {

class HouseAds;
class Renderer;
class Runtime;

class FrameChange {
 public:
  // Asked once after each run of frames; `house` may be null (no house ads).
  bool due(const Runtime& rt, const Renderer& renderer, const HouseAds* house);
  // The frame was drawn and shown.
  void shown(const HouseAds* house);

 private:
  bool houseWasBusy_ = false;
  std::array<double, 5> bannerShown_{};
};

}  // namespace ts
