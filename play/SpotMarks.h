// A developer's aid (otest): placed on the play screen, it shows every spot
// as a numbered mark, frame d - 1 for both spots of difference d.
#pragma once
#include "engine/Instance.h"

namespace ts {

class SpotMarks : public Instance {
 public:
  void create() override;
};

}  // namespace ts
