#include "play/ScoreCountUp.h"

#include "core/GameState.h"
#include "core/SaveFile.h"
#include "core/SaveRanges.h"

namespace ts {

namespace {
constexpr int kPointsPerFrame = 8;
}  // namespace

void ScoreCountUp::create() {
  points = start_;
  expose("points", points);
  // Play that has been closed (the win) stays closed.
  if (holdsPlay_) gs().play = gs().play > 0 ? playmode::kCounting : playmode::kClosed;
}

void ScoreCountUp::step() {
  GameState& g = gs();
  if (points > 0) {
    g.score = addInRange(g.score, kPointsPerFrame, "marcador");
    points -= kPointsPerFrame;
    return;
  }
  {
    SaveFile f;
    f.write("marcador", g.score);
  }
  if (holdsPlay_) g.play = g.play > 0 ? playmode::kOpen : playmode::kClosed;
  destroy();
}

}  // namespace ts

namespace ts {

void ScoreCountUp::finish() {
  GameState& g = gs();
  g.score = addInRange(g.score, points, "marcador");
  points = 0;
  SaveFile f;
  f.write("marcador", g.score);
  destroy();
}

}  // namespace ts
