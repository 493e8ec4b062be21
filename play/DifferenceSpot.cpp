#include "play/DifferenceSpot.h"

#include <algorithm>
#include <cassert>

#include "core/Control.h"
#include "core/GameState.h"
#include "core/Geometry.h"
#include "core/ObjectNames.h"
#include "core/SaveRanges.h"
#include "engine/Runtime.h"
#include "play/PlayDepths.h"
#include "play/PlayServices.h"

namespace ts {

std::string DifferenceSpot::nameOf(int difference, bool top) {
  assert(difference >= 1 && difference <= kDifferences && "a level has five differences");
  const std::string d = std::to_string(difference);
  return "oTrue" + (top ? d : d + d);
}

void DifferenceSpot::create() {
  depth = depth::kSpot;
  setHitCircle(kTapRadius);
}

void DifferenceSpot::release() {
  GameState& g = gs(rt());
  if (g.play == playmode::kOpen) g.play = playmode::kCounting;
  if (g.play != playmode::kCounting) return;
  g.play = playmode::kTaken;  // nothing under this release takes it after us
  const int d = difference_;
  markFound(rt(), d);  // this spot is gone from here on; `d` is a copy
  // The find counts one frame later: the controller runs the play screen's onFound (play/LevelEnd.cpp).
  if (oControl* c = control()) c->schedule(c->actions().onFound, 1);
  if (g.nivelOf(g.level) == levelstate::kOpen) {
    g.setGrid(g.level, row::kFoundFirst + d - 1, 1);
    // Never past five, whatever the level's column held before.
    const int found = g.gridAt(g.level, row::kFoundCount);
    g.setGrid(g.level, row::kFoundCount, std::min(found + 1, gridRowRange(row::kFoundCount).hi));
  }
}

void FoundMarker::create() {
  setSprite("sFound");
  imageSpeed = 0;
  depth = depth::kFound;
}

void markFound(Runtime& rt, int difference) {
  for (bool top : {true, false})
    if (Instance* spot = rt.find(DifferenceSpot::nameOf(difference, top))) rt.change(spot, obj::o0);
}

}  // namespace ts
