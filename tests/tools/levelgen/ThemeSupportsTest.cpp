// What the themes' pictures offer to hold things where the eye would not
// believe them: the surf of a beach, the cupboard fronts of a kitchen.
#include <gtest/gtest.h>

#include <vector>

#include "tools/levelgen/KindTraits.h"
#include "tools/levelgen/Rng.h"
#include "tools/levelgen/Theme.h"
#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen {
namespace {

const std::vector<Place> kSpots = {{70, 60}, {240, 110}, {410, 160}, {150, 210}, {330, 250}};

// Between the last row of a beach's water and its first of dry sand lies the
// surf, which holds nothing: a parasol near it stands on the sand below.
TEST(ThemeSupports, ABeachsSurfHoldsNothing) {
  for (int layout = 0; layout < 3; ++layout)
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      Rng rng(seed);
      const auto composer = themes::beach(kSpots, layout, rng);
      for (double x = 10; x < 480; x += 47) {
        double lastWater = -1, firstGround = -1;
        for (double y = 0; y < 296; y += 1) {
          const uint16_t s = composer->supportAt(x, y);
          if (s & kWaterSurface) lastWater = y;
          if ((s & kGround) && firstGround < 0) firstGround = y;
        }
        ASSERT_GE(lastWater, 0) << "layout " << layout << " seed " << seed;
        ASSERT_GE(firstGround, 0) << "layout " << layout << " seed " << seed;
        EXPECT_GE(firstGround - lastWater, 12) << "layout " << layout << " seed " << seed << " x " << x;
      }
    }
}

// A kitchen counter's cupboards reach from its top down to the floor: nothing
// hangs on their fronts.
TEST(ThemeSupports, NothingHangsOnAKitchenCountersFront) {
  for (int layout = 0; layout < 3; ++layout)
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      Rng rng(seed);
      const auto composer = themes::kitchen(kSpots, layout, rng);
      for (double x = 20; x < 480; x += 53) {
        double floorY = -1;
        for (double y = 0; y < 300 && floorY < 0; y += 1)
          if (composer->supportAt(x, y) & kFloor) floorY = y;
        ASSERT_GE(floorY, 0) << "layout " << layout << " seed " << seed;
        const double counter = floorY - 36;  // the floor begins a cupboard's height below the worktop
        for (double y = counter + 3; y < floorY; y += 1)
          EXPECT_FALSE(composer->supportAt(x, y) & kWall)
              << "layout " << layout << " seed " << seed << " x " << x << " y " << y;
      }
    }
}

}  // namespace
}  // namespace ts::levelgen
