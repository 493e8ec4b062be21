#include "engine/storage/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

namespace ts {
namespace {

double chiSquare(const std::vector<long>& counts, double expected) {
  double chi = 0;
  for (long c : counts) chi += (c - expected) * (c - expected) / expected;
  return chi;
}

// The first outputs of xoshiro256** seeded by splitmix64, worked out with a
// separate script from the published algorithms: a replay recorded on one
// machine must give the same run everywhere.
TEST(Random, MatchesThePublishedGenerator) {
  struct Case {
    uint64_t seed;
    uint64_t first[3];
  };
  const Case cases[] = {
      {0, {0x99ec5f36cb75f2b4ULL, 0xbf6e1f784956452aULL, 0x1a5f849d4933e6e0ULL}},
      {1, {0xb3f2af6d0fc710c5ULL, 0x853b559647364ceaULL, 0x92f89756082a4514ULL}},
      {12345, {0xbe6a36374160d49bULL, 0x214aaa0637a688c6ULL, 0xf69d16de9954d388ULL}},
  };
  for (const Case& c : cases) {
    Random r(c.seed);
    for (uint64_t want : c.first) EXPECT_EQ(r.next(), want) << "seed " << c.seed;
  }
}

TEST(Random, SameSeedSameSequence) {
  Random a(77), b(77), other(78);
  std::vector<uint64_t> first;
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const uint64_t v = a.next();
    first.push_back(v);
    EXPECT_EQ(v, b.next());
    differs |= v != other.next();
  }
  EXPECT_TRUE(differs);
  a.reseed(77);
  for (uint64_t v : first) EXPECT_EQ(a.next(), v);
}

TEST(Random, UniformStaysInRange) {
  Random r(5);
  for (int n : {1, 2, 3, 7, 10, 1000, INT_MAX}) {
    int lo = INT_MAX, hi = -1;
    for (int i = 0; i < 5000; ++i) {
      const int v = r.uniform(n);
      ASSERT_GE(v, 0) << n;
      ASSERT_LT(v, n) << n;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    if (n <= 10) {
      EXPECT_EQ(lo, 0) << n;
      EXPECT_EQ(hi, n - 1) << n;
    }
  }
}

TEST(Random, UniformIsRoughlyUniform) {
  Random r(2024);
  std::vector<long> counts(10);
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) ++counts[r.uniform(10)];
  // 9 degrees of freedom: 27.9 is the 0.1 % tail; the seed is fixed.
  EXPECT_LT(chiSquare(counts, draws / 10.0), 40.0);
}

// A range near 2^31 shows a draw reduced by a 32-bit modulo: its low values
// would come up half again as often as its high ones.
TEST(Random, UniformIsUnbiasedForLargeRanges) {
  Random r(99);
  const int n = 3 << 29;  // 1610612736, a multiple of 12
  std::vector<long> counts(12);
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) ++counts[r.uniform(n) / (n / 12)];
  EXPECT_LT(chiSquare(counts, draws / 12.0), 45.0);  // 11 degrees of freedom
}

TEST(Random, RealUsesTheTop53Bits) {
  Random r(3);
  std::vector<long> counts(10);
  const int draws = 50000;
  for (int i = 0; i < draws; ++i) {
    const double v = r.real();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    const double scaled = std::ldexp(v, 53);
    ASSERT_EQ(scaled, std::floor(scaled));
    ++counts[static_cast<int>(v * 10)];
  }
  EXPECT_LT(chiSquare(counts, draws / 10.0), 40.0);
}

TEST(Random, ShuffleIsAPermutationReachingEveryPosition) {
  Random r(11);
  const int n = 10;
  std::vector<int> base(n);
  std::iota(base.begin(), base.end(), 0);
  std::vector<std::vector<bool>> seen(n, std::vector<bool>(n));
  for (int round = 0; round < 2000; ++round) {
    std::vector<int> v = base;
    r.shuffle(v);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, base);
    for (int pos = 0; pos < n; ++pos) seen[v[pos]][pos] = true;
  }
  for (int value = 0; value < n; ++value)
    for (int pos = 0; pos < n; ++pos) EXPECT_TRUE(seen[value][pos]) << value << " never at " << pos;
}

TEST(Random, ShuffleGivesEveryOrderEqually) {
  Random r(12);
  std::map<std::vector<int>, long> orders;
  const int rounds = 60000;
  for (int i = 0; i < rounds; ++i) {
    std::vector<int> v = {0, 1, 2};
    r.shuffle(v);
    ++orders[v];
  }
  ASSERT_EQ(orders.size(), 6u);
  std::vector<long> counts;
  for (const auto& [order, count] : orders) counts.push_back(count);
  EXPECT_LT(chiSquare(counts, rounds / 6.0), 30.0);  // 5 degrees of freedom
}

}  // namespace
}  // namespace ts
