// oLoading: the turning indicator with "Loading" while a promotion feed
// loads; on the promotion screens it gives up after a while and returns to
// the start screen. The screen removes it when its list first shows.
#pragma once
#include "engine/Instance.h"

namespace ts {

class LoadingIndicator : public Instance {
 public:
  LoadingIndicator();
  void create() override;
  void step() override;
  void draw() const override;
};

}  // namespace ts
