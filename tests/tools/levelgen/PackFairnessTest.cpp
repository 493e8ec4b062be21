// Every difference of the built pack is fair: the copies match outside the tap
// areas, and inside each area enough pixels change visibly for every vision.
#include <gtest/gtest.h>

#include <cstdio>

#include "PackFiles.h"
#include "tools/levelgen/DifferenceMeter.h"

namespace ts::levelgen {
namespace {

constexpr int kTap = 28, kMinPixels = 150;
constexpr double kMinDelta = 20;

TEST(PackFairness, EveryDifferenceIsVisibleAndNothingElseDiffers) {
  const auto rows = pack::readTable();
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 300u);
  struct Weakest {
    int level = 0, difference = 0, pixels = 1 << 30;
    AreaScore area;
  } weakest;
  for (const auto& r : *rows) {
    const auto top = Image::loadPng(pack::levelFile(r.level, "top"));
    // The bottom copy is the top copy with the bottom file drawn over it.
    const auto bottom = Image::loadPatched(pack::levelFile(r.level, "top"), pack::levelFile(r.level, "bottom"));
    ASSERT_TRUE(top && bottom) << "level " << r.level;
    std::vector<std::vector<Circle>> areas;
    for (const auto& s : r.spots) {
      std::vector<Circle> circles = {{s[0], s[1] - 8, kTap}};
      if (s[2] != s[0] || s[3] != s[1] + 304) circles.push_back({s[2], s[3] - 312, kTap});
      areas.push_back(circles);
    }
    const PairScore score = scorePair(*top, *bottom, areas, kMinDelta);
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
