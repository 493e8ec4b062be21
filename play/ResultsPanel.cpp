#include "play/ResultsPanel.h"

#include <algorithm>

#include "core/GameState.h"
#include "play/PlayDepths.h"

namespace ts {

namespace {

// The three stars between the panel's ribbon and its buttons, from the
// panel's top-left corner: the middle one larger and a little higher.
struct StarPlace {
  double dx, dy, scale;
};
constexpr StarPlace kStars[3] = {{104, 192, 0.76}, {154, 186, 1}, {204, 192, 0.76}};
constexpr int kWonFrame = 1;

}  // namespace

int starsEarned(bool won, int lives) { return won ? std::clamp(lives, 0, 3) : 0; }

void EndBackdrop::create() {
  setSprite("sBackdrop");
  depth = depth::kBackdrop;
}

void ResultsPanel::create() {
  setSprite("sResults");
  imageSpeed = 0;
  depth = depth::kPanel;
}

void ResultsPanel::draw() const {
  drawSelf();
  // A life is lost at each miss, so the lives left at a win count the stars.
  const int lit = starsEarned(frame() == kWonFrame, gs(rt()).lives);
  for (int i = 0; i < 3; ++i)
    drawSprite("sResultStar", i < lit ? 1 : 0, x + kStars[i].dx, y + kStars[i].dy, kStars[i].scale, kStars[i].scale);
}

}  // namespace ts
