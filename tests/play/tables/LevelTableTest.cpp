// The level table: the pack's file, and what a damaged file does.
#include <gtest/gtest.h>

#include "play/LevelTable.h"

namespace ts {
namespace {

// Reads the pack's level file and small made-up tables, and checks which rows survive and where
// their numbers land. A row is the level number followed by five groups of top x, top y, bottom x
// and bottom y, 21 numbers in all. Levels are looked up by that number, and one that has no row
// gives a null result.
TEST(LevelTable, ThePacksTableHoldsEveryLevel) {
  const LevelTable& t = LevelTable::of(TS_DATA_DIR);
  EXPECT_EQ(t.size(), 300);
  for (int level : {1, 150, 300}) EXPECT_TRUE(t.row(level)) << level;
  EXPECT_FALSE(t.row(0));
  EXPECT_FALSE(t.row(301));
  EXPECT_EQ(&LevelTable::of(TS_DATA_DIR), &t) << "read once";
}

TEST(LevelTable, ThePacksRowsAreTheGamesLevels) {
  struct Telling {
    int level;
    Vec2 tops[5];
  };
  // The first two levels and the last are enough to notice rows that are shifted or read in the
  // wrong order.
  const Telling rows[] = {
      {1, {{79, 258}, {222, 152}, {397, 154}, {452, 156}, {445, 44}}},
      {2, {{16, 197}, {84, 155}, {160, 58}, {192, 138}, {215, 20}}},
      {300, {{444, 36}, {384, 253}, {449, 278}, {286, 48}, {101, 244}}},
  };
  const LevelTable& t = LevelTable::of(TS_DATA_DIR);
  for (const Telling& r : rows) {
    const LevelRow* row = t.row(r.level);
    ASSERT_TRUE(row) << r.level;
    for (int d = 0; d < 5; ++d) {
      EXPECT_EQ((*row)[d].top.x, r.tops[d].x) << r.level << "/" << d + 1;
      EXPECT_EQ((*row)[d].top.y, r.tops[d].y) << r.level << "/" << d + 1;
      EXPECT_EQ((*row)[d].bottom.x, r.tops[d].x);
      // The bottom copy lies 304 lower at the same x: the first spot of level 1 is at y 258 above
      // and 562 below.
      EXPECT_EQ((*row)[d].bottom.y, r.tops[d].y + 304);
    }
  }
}

TEST(LevelTable, SkipsCommentsAndDamagedLines) {
  const LevelTable t = LevelTable::parse(
      "# a comment\n"
      "\n"
      "3 1 2 1 306 3 4 3 308 5 6 5 310 7 8 7 312 9 10 9 314\n"
      "4 1 2 1 306 3 4 3 308 5 6 5 310 7 8 7 312 9 10 9\n"         // one number short
      "5 1 2 1 306 3 4 3 308 5 6 5 310 7 8 7 312 9 10 9 314 11\n"  // one too many
      "6 1 2 1 306 3 4 3 308 5 6 x 310 7 8 7 312 9 10 9 314\n"     // not a number
      "seven 1 2 1 306 3 4 3 308 5 6 5 310 7 8 7 312 9 10 9 314\r\n"
      "8 1 2 1 306 3 4 3 308 5 6 5 310 7 8 7 312 9 10 9 314\r\n");  // a Windows line end
  // Only levels 3 and 8 remain; a damaged line is left out whole, never kept with the spots that
  // could be read.
  EXPECT_EQ(t.size(), 2);
  ASSERT_TRUE(t.row(3));
  // Index 4 is the fifth group, 9 10 9 314, so its top x is 9 and its bottom y 314.
  EXPECT_EQ((*t.row(3))[4].top.x, 9);
  EXPECT_EQ((*t.row(3))[4].bottom.y, 314);
  EXPECT_TRUE(t.row(8));
}

TEST(LevelTable, AMissingFileIsAnEmptyTable) { EXPECT_EQ(LevelTable::of("/nonexistent-pack").size(), 0); }

}  // namespace
}  // namespace ts
