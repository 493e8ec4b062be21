/*
 * Alpha falls from 1 to about 0.01 in 33 steps; the 34th destroys the cover.
 */
#include "play/FadeCover.h"

#include "play/PlayDepths.h"

namespace ts {

void FadeCover::create() {
  setSprite("sCover");
  depth = depth::kCover;
  alpha = 1;
}

void FadeCover::step() {
  alpha -= 0.03;
  if (alpha <= 0) destroy();
}

}  // namespace ts
