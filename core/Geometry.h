// The sizes and places that the play screen, level select and the level
// generator all rely on. A level picture drawn for one value here and shown
// with another would put its differences beside their tap circles, so every
// copy of these numbers lives in this one header.
#pragma once

namespace ts {

// Levels, their differences and the level-select pages.
inline constexpr int kLevels = 300;
inline constexpr int kDifferences = 5;
inline constexpr int kLevelsPerPage = 8;
inline constexpr int kPages = (kLevels + kLevelsPerPage - 1) / kLevelsPerPage;  // 38
static_assert(kPages == 38);

// The two copies of a level's picture, one above the other with a bar between.
inline constexpr int kCopyW = 480, kCopyH = 296;
inline constexpr int kCopyX = 0;
inline constexpr int kTopCopyY = 8, kBottomCopyY = 312;
inline constexpr int kCopyGap = kBottomCopyY - (kTopCopyY + kCopyH);  // 8
// A point of the bottom copy lies this far below the same point of the top.
inline constexpr int kCopyOffset = kBottomCopyY - kTopCopyY;  // 304
static_assert(kCopyGap == 8 && kCopyOffset == 304);

// A tap within this many screen pixels of a spot's centre finds its difference.
inline constexpr int kTapRadius = 28;

// A level-select thumbnail: a copy scaled down.
inline constexpr int kThumbW = 150, kThumbH = 93;

}  // namespace ts
