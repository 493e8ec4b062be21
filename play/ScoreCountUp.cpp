#include "play/ScoreCountUp.h"

#include "core/GameState.h"
#include "core/SaveFile.h"
#include "core/SaveRanges.h"

namespace ts {

namespace {
constexpr int kPointsPerFrame = 8;

// What the count-up sets `play` to: `to` in free play, closed once play is
// closed. The overlay may have opened over the count-up (the first tap beside
// the spots reopens play), and it keeps its hold until it closes itself.
int countUpMode(int play, int to) {
  if (isFreePlay(play)) return to;
  return play == playmode::kOverlay || play == playmode::kTutorial ? play : playmode::kClosed;
}
}  // namespace

void ScoreCountUp::create() {
  points = start_;
  expose("points", points);
  // Play that has been closed (the win) stays closed.
  if (holdsPlay_) gs(rt()).play = countUpMode(gs(rt()).play, playmode::kCounting);
}

void ScoreCountUp::step() {
  GameState& g = gs(rt());
  if (points > 0) {
    g.score = addInRange(g.score, kPointsPerFrame, &GameState::score);
    points -= kPointsPerFrame;
    return;
  }
  {
    SaveFile f(rt());
    f.write(&GameState::score);
  }
  if (holdsPlay_) g.play = countUpMode(g.play, playmode::kOpen);
  destroy();
}

}  // namespace ts

namespace ts {

void ScoreCountUp::finish() {
  GameState& g = gs(rt());
  g.score = addInRange(g.score, points, &GameState::score);
  points = 0;
  SaveFile f(rt());
  f.write(&GameState::score);
  destroy();
}

}  // namespace ts
