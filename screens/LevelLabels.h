// `oLevelsLoad`: the labels on the plates of the page's thumbnails, "Level n"
// on the left and the differences found ("3/5") on the right, and the page
// number ("12/38") between the paging arrows.
#pragma once
#include <array>

#include "engine/Instance.h"

namespace ts {

class LevelLabels : public Instance {
 public:
  void create() override;
  void draw() const override;

 private:
  std::array<int, 8> levels_{};
};

}  // namespace ts
