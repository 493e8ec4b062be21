// A bar of the magnifier (oBarra) over one of the strips that the zoom views
// leave unmagnified: above the top copy, between the copies, below the bottom
// one. No behaviour.
#pragma once
#include "engine/Instance.h"

namespace ts {

class MagnifierBar : public Instance {
 public:
  void create() override;
};

}  // namespace ts
