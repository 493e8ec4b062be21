// The level banner: a card with the level number, shown for two seconds as a
// level opens while taps are closed. A release anywhere ends it a frame later.
#pragma once
#include "engine/Instance.h"

namespace ts {

class LevelBanner : public Instance {
 public:
  void create() override;
  void globalRelease() override;
  void draw() const override;
};

}  // namespace ts
