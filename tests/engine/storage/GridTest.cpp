/*
 * Checks Grid's cell access and its text form, a "G1:3x2:" style header followed by the cells.
 * After filling and round trips comes a long list of damaged texts, which must be refused with the
 * grid left as it was. The last test covers cells outside the grid, where the outcome depends on
 * the build type.
 */
#include "engine/storage/Grid.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace ts {
namespace {

TEST(Grid, StartsAtZeroAndFills) {
  Grid g(4, 3);
  EXPECT_EQ(g.width(), 4);
  EXPECT_EQ(g.height(), 3);
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 3; ++y) EXPECT_EQ(g.get(x, y), 0);
  g.fill(7);
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 3; ++y) EXPECT_EQ(g.get(x, y), 7);
}

// The save grid's shape: one column per level, eight rows.
TEST(Grid, RoundTripsTheSaveGrid) {
  Grid g(300, 8);
  // The formula gives values from -11 to 11, so both signs occur: cell (2, 1) gets (74 + 11) % 23
  // - 11 = 5.
  for (int x = 0; x < 300; ++x)
    for (int y = 0; y < 8; ++y) g.set(x, y, (x * 37 + y * 11) % 23 - 11);
  // INT_MIN has no positive counterpart in an int, so a parser that reads the digits first and
  // negates afterwards would overflow on it.
  g.set(0, 0, INT_MIN);
  g.set(299, 7, INT_MAX);
  g.set(150, 3, 1234567);

  Grid back(300, 8);
  // No cell of g holds 99, so a cell that fromString skipped would show.
  back.fill(99);
  ASSERT_TRUE(back.fromString(g.toString()));
  for (int x = 0; x < 300; ++x)
    for (int y = 0; y < 8; ++y) ASSERT_EQ(back.get(x, y), g.get(x, y)) << x << "," << y;
}

// The layout the header documents: size, then the cells column by column.
TEST(Grid, TextFormIsColumnByColumn) {
  Grid g(2, 2);
  g.set(0, 0, 1);
  g.set(0, 1, 2);
  g.set(1, 0, 3);
  g.set(1, 1, -4);
  EXPECT_EQ(g.toString(), "G1:2x2:1,2,3,-4");

  // With unequal sides, swapped axes show: cell (1, 0) is the third value, 20, but row by row it
  // would be 11.
  Grid r(3, 2);
  ASSERT_TRUE(r.fromString("G1:3x2:10,11,20,21,30,31"));
  EXPECT_EQ(r.get(0, 1), 11);
  EXPECT_EQ(r.get(1, 0), 20);
  EXPECT_EQ(r.get(2, 1), 31);
}

TEST(Grid, EmptyGridRoundTrips) {
  Grid g(0, 0);
  EXPECT_TRUE(g.fromString(g.toString()));
  EXPECT_FALSE(g.fromString(g.toString() + "0"));
}

class GridRejects : public testing::TestWithParam<const char*> {};

TEST_P(GridRejects, AndStaysUnchanged) {
  Grid g(3, 2);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) g.set(x, y, 100 + x * 10 + y);
  const std::string before = g.toString();

  EXPECT_FALSE(g.fromString(GetParam()));
  EXPECT_EQ(g.toString(), before);
  EXPECT_EQ(g.get(0, 0), 100);
  EXPECT_EQ(g.get(2, 1), 121);
}

// The target is always 3x2, so the well-formed 3x3 text must fail as well: fromString does not
// resize the grid.
INSTANTIATE_TEST_SUITE_P(Damaged, GridRejects,
                         testing::Values("", "G1", "G1:3x2", "G1:3x2:",
                                         "G2:3x2:1,2,3,4,5,6",  // other version
                                         "g1:3x2:1,2,3,4,5,6",
                                         "1,2,3,4,5,6",         // no header
                                         "G1:2x3:1,2,3,4,5,6",  // same cell count, other size
                                         "G1:3x3:1,2,3,4,5,6,7,8,9", "G1:-3x2:1,2,3,4,5,6", "G1:3x2x1:1,2,3,4,5,6",
                                         "G1:3*2:1,2,3,4,5,6",
                                         "G1:3x2:1,2,3,4,5",      // too few
                                         "G1:3x2:1,2,3,4,5,6,7",  // too many
                                         "G1:3x2:1,2,3,4,5,6,",   // trailing comma
                                         "G1:3x2:1,2,3,4,5,6 ",   // trailing garbage
                                         "G1:3x2:1,2,3,4,5,6\n", "G1:3x2:1,2,3,4,5,6G1:3x2:1,2,3,4,5,6",
                                         "G1:3x2:1,2,x,4,5,6",  // not a number
                                         "G1:3x2:1,2,,4,5,6", "G1:3x2:1,2,3.5,4,5,6", "G1:3x2:1,2,+3,4,5,6",
                                         "G1:3x2:1,2, 3,4,5,6", "G1:3x2:1;2;3;4;5;6", "G1:3x2:1,2,-,4,5,6",
                                         "G1:3x2:1,2,2147483648,4,5,6",   // one past INT_MAX
                                         "G1:3x2:1,2,-2147483649,4,5,6",  // one past INT_MIN
                                         "G1:3x2:1,2,99999999999999999999,4,5,6", "G1:99999999999x2:1,2,3,4,5,6"));

// Out-of-range cells are a bug in the caller: debug builds stop, release
// builds read 0 and drop the write.
TEST(GridDeathTest, OutOfRangeCells) {
  Grid g(3, 2);
  g.fill(5);
  // One step outside on each side. In a column-by-column array (0, 2) would land on cell (1, 0),
  // so a check of the flat index alone would miss it.
  const int outside[][2] = {{-1, 0}, {3, 0}, {0, -1}, {0, 2}};
  for (const auto& c : outside) {
    // Starting at -1 shows that a release build's get really returned 0.
    [[maybe_unused]] int read = -1;
    EXPECT_DEBUG_DEATH(read = g.get(c[0], c[1]), "");
#ifdef NDEBUG
    EXPECT_EQ(read, 0);
#endif
    EXPECT_DEBUG_DEATH(g.set(c[0], c[1], 9), "");
  }
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) EXPECT_EQ(g.get(x, y), 5);
}

}  // namespace
}  // namespace ts
