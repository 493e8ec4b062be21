// The common button: a press inside 90 % of its image shrinks it to 90 %, a
// release inside confirms it with the button sound and runs its action a fixed
// number of frames later; sliding off restores it.
//
// Subclasses set the sprite in their constructor (the hit box is taken from
// the image at scale 1 when the button is created) and implement action().
#pragma once
#include "engine/Instance.h"

namespace ts {

// The delay of every button whose delay the game chooses (next, retry, levels,
// menu, options, statistics, more games, wipe, help): short enough to feel
// immediate, long enough to show the button spring back first.
inline constexpr int kButtonDelay = 5;

class Button : public Instance {
 public:
  // `delay` frames from the confirming release to the action; 0 runs it within
  // the release.
  explicit Button(int delay) : delay_(delay) {}

  void create() override;
  void press() override;
  void release() override;
  void leave() override;

  // The common box test: strictly inside x +- toto1, y +- toto2.
  bool inBox() const;

 protected:
  virtual void action() = 0;
  // The look while pressed and at rest (obj_back keeps its own base scale).
  void shrink() { xscale = baseX * 0.9, yscale = baseY * 0.9; }
  void restore() { xscale = baseX, yscale = baseY; }
  void playButtonSound() const;

  int go = 0;
  double toto1 = 0, toto2 = 0;
  double baseX = 1, baseY = 1;

 private:
  int delay_;
};

}  // namespace ts
