#include "tools/levelgen/KindTraits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/levelgen/LevelBuilder.h"
#include "tools/levelgen/ObjectCatalog.h"
#include "tools/levelgen/Scene.h"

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

// A redraw leaves out objects farther than their reach from what it redraws:
// every drawing, in every shape and detail, must keep inside it.
TEST(ObjectArt, EveryDrawingKeepsWithinItsReach) {
  constexpr uint32_t kWhite = 0xFFFFFF;
  for (int k = 0; k < static_cast<int>(Kind::Count); ++k) {
    const auto kind = static_cast<Kind>(k);
    for (int variant = 0; variant < kindInfo(kind).variants; ++variant)
      for (int details = 0; details < 2; ++details) {
        Item it;
        it.kind = kind, it.variant = variant, it.x = 240, it.y = 148, it.size = 20;
        it.c1 = {0.8, 0.2, 0.2}, it.c2 = {0.2, 0.3, 0.8}, it.c3 = {0.9, 0.8, 0.1};
        it.mirrored = details, it.flags = details ? kLit | kSnowy : 0;
        it.pattern = it.count = it.parts = it.face = static_cast<uint8_t>(details);
        Scene scene;
        scene.items = {it};
        const Image img = renderImage(scene, kCopyWidth, kCopyHeight);
        const double reach = drawingReach(it);
        for (int y = 0; y < img.height(); ++y)
          for (int x = 0; x < img.width(); ++x)
            if (img.at(x, y) != kWhite && (std::abs(x + 0.5 - it.x) > reach || std::abs(y + 0.5 - it.y) > reach))
              FAIL() << kindInfo(kind).name << " variant " << variant << " paints at " << x << ',' << y;
      }
  }
}

}  // namespace
}  // namespace ts::levelgen
