/*
 * Sets up the bar's image and the depth it lies at.
 */
#include "play/MagnifierBar.h"

#include "play/PlayDepths.h"

namespace ts {

void MagnifierBar::create() {
  setSprite("sBar");
  imageSpeed = 0;
  depth = depth::kBars;
}

}  // namespace ts
