#include "tools/levelgen/KindTraits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tools/levelgen/ObjectCatalog.h"

namespace ts::levelgen {
namespace {

// Flying creatures have no ground to size them by, yet a bee never outgrows a
// bird, nor a bird a gull; things with no size in the world keep the whole sky range.
TEST(KindTraits, FlyersKeepTheirOrderOfSizeInTheSky) {
  std::vector<Kind> flyers;
  for (int k = 0; k < static_cast<int>(Kind::Count); ++k) {
    const auto kind = static_cast<Kind>(k);
    if (!(traits(kind).supports & kSky)) continue;
    if (traits(kind).metres > 0) {
      flyers.push_back(kind);
    } else {
      EXPECT_EQ(skyMaxSize(kind), kSkyMaxSize) << kindInfo(kind).name;
    }
  }
  ASSERT_GE(flyers.size(), 3u);
  std::sort(flyers.begin(), flyers.end(), [](Kind a, Kind b) { return traits(a).metres < traits(b).metres; });
  for (size_t i = 0; i < flyers.size(); ++i) {
    EXPECT_GT(skyMaxSize(flyers[i]), kSkyMinSize) << kindInfo(flyers[i]).name;
    EXPECT_LE(skyMaxSize(flyers[i]), kSkyMaxSize) << kindInfo(flyers[i]).name;
    if (i > 0) {
      EXPECT_LE(skyMaxSize(flyers[i - 1]), skyMaxSize(flyers[i])) << kindInfo(flyers[i]).name;
    }
  }
  EXPECT_LT(skyMaxSize(flyers.front()), skyMaxSize(flyers.back()) / 2) << "the smallest flyer as big as the largest";
}

}  // namespace
}  // namespace ts::levelgen
