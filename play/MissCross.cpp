/*
 * Shows the cross over the spots and found marks, then removes itself through a timed action.
 */
#include "play/MissCross.h"

#include "engine/Runtime.h"
#include "play/PlayDepths.h"

namespace ts {

void MissCross::create() {
  setSprite("sMiss");
  depth = depth::kCross;
  defineAction("vanish", [this] { destroy(); });
  schedule("vanish", seconds(2));
}

}  // namespace ts
