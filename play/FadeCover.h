// The cover that fades out over a level as it opens (34 frames).
#pragma once
#include "engine/Instance.h"

namespace ts {

class FadeCover : public Instance {
 public:
  void create() override;
  void step() override;
};

}  // namespace ts
