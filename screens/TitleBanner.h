// The title banner `oCartel` across the top of a screen: the game's logo on
// the start screen, the screen's name on the others (Options also over the
// in-play options overlay).
#pragma once
#include "engine/Instance.h"

namespace ts {

class TitleBanner : public Instance {
 public:
  void create() override;
};

}  // namespace ts
