// The banner's placement `oBanner`, placed on the play screen, level select and
// the start screen: as it is created it puts the ad banner up on the play
// screen (centred on the bottom edge of the display) and takes it down on the
// other two. `banner` guards both ways, so a banner is never up twice.
#pragma once
#include "engine/Instance.h"

namespace ts {

inline constexpr const char* kBannerPlacement = "oBanner";
// The ad network's size code of the banner the game asks for.
inline constexpr int kBannerSizeCode = 6;

class oBanner : public Instance {
 public:
  void create() override;
};

}  // namespace ts
