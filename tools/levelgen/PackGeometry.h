// Sizes and places the level pictures share with the play screen, under the
// generator's own names; the numbers themselves live in core/Geometry.h.
#pragma once

#include "core/Geometry.h"

namespace ts::levelgen {

inline constexpr int kLevelCount = ts::kLevels;
inline constexpr int kDifferences = ts::kDifferences;
inline constexpr int kCopyWidth = ts::kCopyW, kCopyHeight = ts::kCopyH;
inline constexpr int kTopCopyY = ts::kTopCopyY, kBottomCopyY = ts::kBottomCopyY;  // screen y of each copy
inline constexpr int kThumbWidth = ts::kThumbW, kThumbHeight = ts::kThumbH;

// A tap within this many screen pixels of a spot centre finds its difference.
inline constexpr int kTapRadius = ts::kTapRadius;
// A fair difference: this many pixels inside its tap area change by at least
// this CIELAB distance, for every kind of vision checked.
inline constexpr int kMinStrongPixels = 150;
inline constexpr double kMinDeltaE = 20;

}  // namespace ts::levelgen
