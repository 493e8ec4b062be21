// What a level-select thumbnail puts around itself one frame after it
// appears: the border `oRecuadro`, the label plate `oMiniLevel` and, for a
// completed level, the badge `oCompleted`.
#pragma once
#include "engine/Instance.h"

namespace ts {

// Lights blue when the release that chose its thumbnail reaches it: the
// thumbnail takes the release first and has moved the tap state on.
class ThumbBorder : public Instance {
 public:
  void create() override;
  void release() override;
};

class ThumbPlate : public Instance {
 public:
  void create() override;
};

class CompletedMark : public Instance {
 public:
  void create() override;
};

}  // namespace ts
