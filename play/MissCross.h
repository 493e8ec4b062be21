// A miss's cross, one in each copy; it goes after two seconds.
#pragma once
#include "engine/Instance.h"

namespace ts {

class MissCross : public Instance {
 public:
  void create() override;
};

}  // namespace ts
