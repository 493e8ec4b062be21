// The generator's weighted draw: each index in proportion to its weight, and
// an index of no weight never drawn.
#include <gtest/gtest.h>

#include <array>

#include "tools/levelgen/Rng.h"

namespace ts::levelgen {
namespace {

TEST(RngWeighted, DrawsInProportionAndNeverAWeightOfNothing) {
  const std::vector<double> weights = {1, 0, 3, 0};
  std::array<int, 4> seen{};
  Rng rng(42);
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) ++seen[rng.weighted(weights)];
  EXPECT_EQ(seen[1] + seen[3], 0);
  EXPECT_NEAR(seen[2] / double(kDraws), 0.75, 0.02);
}

TEST(RngWeighted, TakesOneUniformDrawLikeTheWalkItReplaces) {
  Rng a(7), b(7);
  const std::vector<double> weights = {0.5, 2, 1.5};
  for (int i = 0; i < 100; ++i) {
    double r = b.uniform(0, 4);
    size_t want = 0;
    while (r >= weights[want]) r -= weights[want++];
    EXPECT_EQ(a.weighted(weights), want);
  }
}

}  // namespace
}  // namespace ts::levelgen
