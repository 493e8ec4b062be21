// Sizes and places the level pictures share with the play screen.
#pragma once

namespace ts::levelgen {

inline constexpr int kLevelCount = 300;
inline constexpr int kDifferences = 5;
inline constexpr int kCopyWidth = 480, kCopyHeight = 296;
inline constexpr int kTopCopyY = 8, kBottomCopyY = 312;  // screen y of each copy
inline constexpr int kThumbWidth = 150, kThumbHeight = 93;

// A tap within this many screen pixels of a spot centre finds its difference.
inline constexpr int kTapRadius = 28;
// A fair difference: this many pixels inside its tap area change by at least
// this CIELAB distance, for every kind of vision checked.
inline constexpr int kMinStrongPixels = 150;
inline constexpr double kMinDeltaE = 20;

}  // namespace ts::levelgen
