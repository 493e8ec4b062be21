// Every difference of the built pack is fair: the copies match outside the tap
// areas, and inside each area enough pixels change visibly for every vision.
#include <gtest/gtest.h>

#include <cstdio>

#include "PackFiles.h"
#include "tools/levelgen/DifferenceMeter.h"

namespace ts::levelgen {
namespace {

// Scores each row of the level table through pack::scoreLevel and holds the result to two rules:
// nothing may differ outside the tap areas, and each area needs at least kMinPixels changed pixels
// in its weakest vision. A table or picture that cannot be read stops the test, while a failed
// expectation lets the loop go on to the next area. The loop also keeps the lowest area met so far
// and prints it after the last level.
constexpr int kMinPixels = 150;
constexpr double kMinDelta = 20;

TEST(PackFairness, EveryDifferenceIsVisibleAndNothingElseDiffers) {
  const auto rows = pack::readTable();
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 300u);
  struct Weakest {
    // Starting at 1 << 30, more than any picture has pixels, makes the first area scored take this
    // place.
    int level = 0, difference = 0, pixels = 1 << 30;
    AreaScore area;
  } weakest;
  for (const auto& r : *rows) {
    const auto scored = pack::scoreLevel(r, kMinDelta);
    ASSERT_TRUE(scored) << "level " << r.level;
    const PairScore& score = *scored;
    EXPECT_EQ(score.differingOutside, 0) << "level " << r.level << ": copies differ outside the tap areas";
    for (size_t d = 0; d < score.differences.size(); ++d)
      for (const auto& a : score.differences[d].areas) {
        EXPECT_GE(a.weakest(), kMinPixels) << "level " << r.level << " difference " << d + 1 << " at (" << a.circle.x
                                           << ", " << a.circle.y << ") as seen with " << visionName(a.weakestVision());
        if (a.weakest() < weakest.pixels) weakest = {r.level, static_cast<int>(d) + 1, a.weakest(), a};
      }
  }
  std::printf(
      "weakest difference of the pack: level %d difference %d: %d pixels normal, %d protanopia, %d deuteranopia\n",
      weakest.level, weakest.difference, weakest.area.strong[0], weakest.area.strong[1], weakest.area.strong[2]);
}

}  // namespace
}  // namespace ts::levelgen
