// A score count-up: adds its points to the score 8 a frame, then saves the
// score. oScore1 counts a find's 88 points and holds the play mode at
// "counting" meanwhile; oScore2 counts a level's first win, 200 points.
#pragma once
#include "engine/Instance.h"

namespace ts {

class ScoreCountUp : public Instance {
 public:
  ScoreCountUp(int points, bool holdsPlay) : start_(points), holdsPlay_(holdsPlay) {}

  void create() override;
  void step() override;
  // Adds what is left at once and saves the score (the run is ending).
  void finish();

 private:
  int start_;
  bool holdsPlay_;
  int points = 0;
};

}  // namespace ts
