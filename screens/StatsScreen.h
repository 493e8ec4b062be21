// The statistics screen "rStat": the lifetime counters and the score on the
// statistics card, each number with a black shadow 2 pixels down and right.
#pragma once
#include "engine/Instance.h"

namespace ts {

class Runtime;

// `cStats`: draws the five counters and the score every frame.
class StatsNumbers : public Instance {
 public:
  void create() override;
  void draw() const override;
};

// The card under the numbers, with a caption on each of its rows.
class StatsCard : public Instance {
 public:
  void create() override;
  void draw() const override;
};

void registerStatsScreen(Runtime& rt);

}  // namespace ts
