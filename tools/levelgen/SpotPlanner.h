// Where a level's five differences are. Seven levels have fixed rows (four
// of their differences moved between the copies); the generator picks the
// spots of every other level.
#pragma once
#include <array>

#include "tools/levelgen/PackGeometry.h"
#include "tools/levelgen/Rng.h"

namespace ts::levelgen {

// A difference's spot centres in screen pixels, as in the level table.
struct SpotPair {
  int topX = 0, topY = 0, bottomX = 0, bottomY = 0;
  bool moved() const { return bottomX != topX || bottomY != topY + (kBottomCopyY - kTopCopyY); }
  // In copy pixels.
  int topCopyY() const { return topY - kTopCopyY; }
  int bottomCopyY() const { return bottomY - kBottomCopyY; }
};

using LevelSpots = std::array<SpotPair, kDifferences>;

bool hasFixedRow(int level);
LevelSpots planSpots(int level, Rng& rng);

// Spots the generator picks keep this far apart and this far inside the picture.
inline constexpr int kMinSpotDistance = 66;
inline constexpr int kSpotMargin = kTapRadius;  // a whole tap circle inside the picture
// An edited object's centre stays this near its spot, so that a tap anywhere
// on it finds the difference (a standing one keeps its base when sized, so
// its centre may sit a little above or below).
inline constexpr double kNearSpot = kTapRadius / 3.0;

}  // namespace ts::levelgen
