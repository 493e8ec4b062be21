/*
 * Picks the banner's frame from the name of the room it is created in.
 */
#include "screens/TitleBanner.h"

#include <string>

#include "engine/Runtime.h"
#include "screens/MenuDepths.h"
#include "screens/Navigation.h"

namespace ts {

namespace {
constexpr int kLogo = 0, kOptions = 1, kLevels = 2, kStatistics = 3;
}  // namespace

void TitleBanner::create() {
  setSprite("sCartel");
  depth = menudepth::kBanner;
  // Stops the animation, which would otherwise run through the other titles.
  imageSpeed = 0;
  const std::string& room = rt().roomName();
  // A room not listed here falls through to the logo.
  imageIndex = room == kPlayRoom || room == kOptionRoom ? kOptions
               : room == kLevelRoom                     ? kLevels
               : room == kStatRoom                      ? kStatistics
                                                        : kLogo;
}

}  // namespace ts
