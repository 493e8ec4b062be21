// Drawing depths of the play screen (smaller is nearer the viewer). The order
// also decides who takes a release first: the spots before the miss areas,
// the results buttons before anything under them.
#pragma once

namespace ts::depth {

inline constexpr int kGround = 200;     // the screen's ground and the separator
inline constexpr int kPicture = 190;    // the two copies of the level's picture
inline constexpr int kMissArea = 150;   // under the spots: a spot takes a release first
inline constexpr int kSpot = 140;
inline constexpr int kFound = 130;
inline constexpr int kCross = 120;
inline constexpr int kHud = 100;
inline constexpr int kBackdrop = -4;    // the attempt's end: backdrop, medal, panel, buttons
inline constexpr int kMedal = -5;
inline constexpr int kPanel = -6;
inline constexpr int kResultButton = -8;
inline constexpr int kCover = -20;      // the fade over the level as it opens
inline constexpr int kBanner = -30;     // the level number, over the fade

}  // namespace ts::depth
