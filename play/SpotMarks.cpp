/*
 * Dresses the spots a frame late, because oPlayLoad creates them in its roomStart and they may not
 * exist yet when create() runs.
 */
#include "play/SpotMarks.h"

#include "engine/Runtime.h"
#include "play/DifferenceSpot.h"

namespace ts {

void SpotMarks::create() {
  defineAction("mark", [this] {
    for (int d = 1; d <= 5; ++d)
      for (bool top : {true, false})
        for (Instance* spot : rt().all(DifferenceSpot::nameOf(d, top))) {
          spot->setSprite("sTest");
          spot->imageSpeed = 0;
          spot->imageIndex = d - 1;
        }
  });
  schedule("mark", 1);
}

}  // namespace ts
