// The magnifier's button (oLupa). It owns zoom views 1 and 2, which show the
// same 240 x 148 region of each copy at twice the size over that copy, and
// switches them on and off. While it is on, the pan controller oView moves
// both regions with the finger and three bars lie over the strips.
//
// `zoom` shows the views (the attempt's end hides them); `tf` lets the back
// key switch off; `go` arms a press; `playable` lets the button work although
// taps are not open. The game-wide `zoom` says whether a release switches on
// or off.
#pragma once
#include "engine/Instance.h"
#include "play/PlayPhase.h"

namespace ts {

class MagnifierButton : public Instance, public PlayPhaseListener {
 public:
  void create() override;
  void press() override;
  void release() override;
  void leave() override;
  void backKey() override;
  void step() override;
  void playPhase(PlayPhase phase) override;

  // The overlay's switch-off: everything back to off, the button disabled.
  void switchOffForOverlay();
  void setPlayable(int p) { playable = p; }

  int zoom = 0, tf = 0, go = 0, playable = 1;

 private:
  bool inBox() const;
  bool usable() const;
  void switchOn();
  void switchOff();
  void backKeyOff();
  void showViews();
};

// The zoom views' regions may move within these bounds (each coordinate
// separately); view 2's are view 1's moved down to the bottom copy.
struct PanBounds {
  double minX, maxX, minY1, maxY1;
};
PanBounds panBounds(const Runtime& rt);
// Moves both regions by (dx, dy) and clamps them, so they stay 304 apart.
void panRegions(Runtime& rt, double dx, double dy);
// Removes the pan controller and the bars.
void removePanning(Runtime& rt);

}  // namespace ts
