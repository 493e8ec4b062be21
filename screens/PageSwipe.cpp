/*
 * Records where a touch goes down and, on its release, turns the page if the travel counts as a
 * swipe.
 */
#include "screens/PageSwipe.h"

#include <cmath>

#include "core/GameState.h"
#include "engine/Runtime.h"
#include "screens/LevelSelect.h"
#include "screens/PageButton.h"

namespace ts {

namespace {
constexpr double kSwipeMin = 60;  // screen pixels of sideways travel
}  // namespace

void PageSwipe::create() {
  expose("startX", startX);
  expose("startY", startY);
  expose("armed", armed);
}

void PageSwipe::globalPress() {
  const Pointer& p = rt().pointer();
  startX = p.screenX;
  startY = p.screenY;
  armed = 1;
}

int PageSwipe::direction() const {
  // Once a level has been chosen the state is no longer kChoosing, so a swipe cannot turn the page
  // during the fade.
  if (!armed || gs(rt()).mouse != tapstate::kChoosing) return 0;
  const Pointer& p = rt().pointer();
  const double dx = p.screenX - startX, dy = p.screenY - startY;
  // A travel of -80, 30 passes and gives +1; 60, 60 is a tie and gives 0.
  if (std::abs(dx) < kSwipeMin || std::abs(dx) <= std::abs(dy)) return 0;
  return dx < 0 ? +1 : -1;  // drawn to the left brings the next page in
}

bool PageSwipe::isSwipe() const { return direction() != 0; }

void PageSwipe::globalRelease() {
  // Read before armed is cleared, since direction() returns 0 for an unarmed touch.
  const int d = direction();
  armed = 0;
  if (d != 0) turnPage(rt(), d);
}

}  // namespace ts
