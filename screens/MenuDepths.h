// Drawing depths of the menu screens (smaller is nearer the viewer). Equal
// depths keep the creation order for drawing and for taking a release, which
// level select relies on: a thumbnail takes a release before its border.
#pragma once

namespace ts::menudepth {

inline constexpr int kGround = 1000;
inline constexpr int kBanner = 100;
inline constexpr int kPanel = 50;  // the statistics card
inline constexpr int kThumb = 10;  // a thumbnail and its border
inline constexpr int kPlate = 5;   // the label plate over a thumbnail's foot
inline constexpr int kMark = 4;    // the completed badge
inline constexpr int kLabels = 3;
inline constexpr int kButton = 0;
inline constexpr int kFade = -50;    // the fade before a level opens...
inline constexpr int kChosen = -51;  // ...under the chosen thumbnail and its border

}  // namespace ts::menudepth
