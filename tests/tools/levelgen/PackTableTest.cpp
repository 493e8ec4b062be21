// The level table, the credits and the manifest of the built pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "PackFiles.h"
#include "tools/levelgen/Image.h"
#include "tools/levelgen/PackGeometry.h"

namespace ts::levelgen {
namespace {

using pack::Row;

// Checks the level table, the credits, the manifest and the picture files of the pack against
// fixed expectations. SetUp reads the table anew for each PackTable test and stops that test
// unless exactly 300 rows were parsed, so row() can turn a level from 1 to 300 straight into an
// index. That lookup relies on the rows being in level order, which has a test of its own. The
// credits, manifest and picture tests do without the fixture and read their files directly.
class PackTable : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto rows = pack::readTable();
    ASSERT_TRUE(rows.has_value()) << "malformed row in table.txt";
    rows_ = *rows;
    ASSERT_EQ(rows_.size(), 300u);
  }
  const Row& row(int level) const { return rows_[static_cast<size_t>(level - 1)]; }
  std::vector<Row> rows_;
};

// The rows that are part of the game's design: top spots of differences 1..5.
const std::map<int, std::array<std::array<int, 2>, 5>> kTellingRows = {
    {1, {{{79, 258}, {222, 152}, {397, 154}, {452, 156}, {445, 44}}}},
    {2, {{{16, 197}, {84, 155}, {160, 58}, {192, 138}, {215, 20}}}},
    {64, {{{89, 258}, {158, 142}, {456, 196}, {243, 61}, {417, 133}}}},
    {123, {{{154, 153}, {165, 211}, {423, 253}, {212, 145}, {265, 18}}}},
    {229, {{{45, 214}, {76, 131}, {189, 168}, {20, 238}, {247, 74}}}},
    {238, {{{158, 110}, {4, 35}, {256, 139}, {436, 292}, {318, 184}}}},
    {300, {{{444, 36}, {384, 253}, {449, 278}, {286, 48}, {101, 244}}}},
};

// A difference whose bottom spot is not straight below its top one. The difference counts from 1,
// and the bottom place is in screen pixels, as in the table.
struct Moved {
  int level, difference, bottomX, bottomY;
};
const Moved kMoved[] = {{64, 4, 285, 372}, {123, 1, 104, 457}, {229, 1, 80, 508}, {238, 5, 364, 488}};

TEST_F(PackTable, RowsAreTheLevelsInOrder) {
  for (int l = 1; l <= 300; ++l) EXPECT_EQ(row(l).level, l);
}

TEST_F(PackTable, TellingRowsAndTheFourMovedDifferences) {
  for (const auto& [level, tops] : kTellingRows)
    for (int d = 0; d < 5; ++d) {
      const auto& s = row(level).spots[d];
      EXPECT_EQ(s[0], tops[d][0]) << "level " << level << " difference " << d + 1;
      EXPECT_EQ(s[1], tops[d][1]) << "level " << level << " difference " << d + 1;
      // The copies lie 304 px apart on the screen (312 - 8), so an unmoved spot keeps its x and
      // adds 304 to its y. A kMoved entry replaces both: difference 4 of level 64 goes from 243,
      // 61 to 285, 372 instead of 243, 365.
      int bx = s[0], by = s[1] + 304;
      for (const auto& m : kMoved)
        if (m.level == level && m.difference == d + 1) bx = m.bottomX, by = m.bottomY;
      EXPECT_EQ(s[2], bx) << "level " << level << " difference " << d + 1;
      EXPECT_EQ(s[3], by) << "level " << level << " difference " << d + 1;
    }
}

TEST_F(PackTable, EveryOtherBottomSpotIs304Lower) {
  int moved = 0;
  for (const auto& r : rows_)
    for (const auto& s : r.spots)
      if (s[2] != s[0] || s[3] != s[1] + 304) ++moved;
  // The same number as the entries of kMoved, which all belong to designed rows; a moved spot in
  // any other row would raise the count.
  EXPECT_EQ(moved, 4);
}

TEST_F(PackTable, TopSpotsInRangeApartAndSpread) {
  for (const auto& r : rows_) {
    for (const auto& s : r.spots) {
      // This bounds the centre of a spot, not its circle: the designed spot at 4, 35 passes
      // although 28 px to its left is outside the picture.
      EXPECT_TRUE(s[0] >= 3 && s[0] <= 477 && s[1] >= 14 && s[1] <= 296) << "level " << r.level;
    }
    if (kTellingRows.count(r.level)) continue;  // designed rows keep their own spacing
    // The box starts inside out, beyond the range checked above, so the first spot sets all four
    // sides.
    int x0 = 480, x1 = 0, y0 = 400, y1 = 0;
    for (int i = 0; i < 5; ++i) {
      const auto& a = r.spots[i];
      x0 = std::min(x0, a[0]), x1 = std::max(x1, a[0]), y0 = std::min(y0, a[1]), y1 = std::max(y1, a[1]);
      for (int j = i + 1; j < 5; ++j) {
        const auto& b = r.spots[j];
        // Two circles of 28 px need 56 px between their centres, so 60 leaves a gap of at least 4.
        EXPECT_GE(std::hypot(a[0] - b[0], a[1] - b[1]), 60) << "level " << r.level;
      }
    }
    EXPECT_GE(x1 - x0, 160) << "level " << r.level << ": spots bunched together";
    EXPECT_GE(y1 - y0, 90) << "level " << r.level << ": spots bunched together";
  }
}

// A spot the generator places keeps its whole tap circle inside the picture
// (the designed rows keep their own places); apart as above, no two circles overlap.
TEST_F(PackTable, PlacedTapCirclesLieInsideThePicture) {
  for (const auto& r : rows_) {
    if (kTellingRows.count(r.level)) continue;
    for (const auto& s : r.spots) {
      // Table rows count from the top of the screen; the edges of the picture need a y within the
      // copy. The smallest of the four distances to an edge then decides.
      const int y = s[1] - kTopCopyY;
      EXPECT_GE(std::min({s[0], y, kCopyWidth - s[0], kCopyHeight - y}), kTapRadius)
          << "level " << r.level << " spot " << s[0] << ", " << s[1];
    }
  }
}

TEST(PackCredits, OneHonestRowPerLevel) {
  const auto lines = pack::readLines(pack::dataDir() + "/levels/credits.txt");
  ASSERT_EQ(lines.size(), 300u);
  for (int l = 1; l <= 300; ++l) {
    std::vector<std::string> f;
    std::stringstream in(lines[static_cast<size_t>(l - 1)]);
    // getline gives nothing after a final tab, so a row with an empty last field yields three
    // parts and fails the count below.
    for (std::string part; std::getline(in, part, '\t');) f.push_back(part);
    ASSERT_EQ(f.size(), 4u) << lines[static_cast<size_t>(l - 1)];
    EXPECT_EQ(f[0], std::to_string(l));
    EXPECT_TRUE(f[1] == "{site}" || f[1].rfind("http", 0) == 0) << f[1];
    EXPECT_EQ(f[2].rfind("Twinsight levelgen (", 0), 0u) << f[2];
    EXPECT_EQ(f[2].back(), ')');
    char tail[32];
    std::snprintf(tail, sizeof tail, "/levels/%03d", l);
    // The link must repeat the site of its own row. Slashes at the end are dropped first, so a
    // site with or without them gives the same link, ending in /levels/007 for level 7.
    std::string site = f[1];
    while (!site.empty() && site.back() == '/') site.pop_back();
    EXPECT_EQ(f[3], site + tail);
  }
}

TEST(PackManifest, DeclaresTheThreeLevelSprites) {
  const auto lines = pack::readLines(pack::dataDir() + "/manifest/levels.ini");
  std::map<std::string, std::map<std::string, std::string>> sections;
  std::string current;
  for (std::string line : lines) {
    // Cuts a comment off. Without a semicolon find returns npos, and substr then keeps the whole
    // line.
    line = line.substr(0, line.find(';'));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.empty()) continue;
    if (line.front() == '[') {
      current = line.substr(1, line.size() - 2);
      continue;
    }
    // The separator includes its two spaces, so a line such as first=1 stops the test. Only the
    // first one splits, and eq + 3 skips it.
    const size_t eq = line.find(" = ");
    ASSERT_NE(eq, std::string::npos) << line;
    sections[current][line.substr(0, eq)] = line.substr(eq + 3);
  }
  struct Want {
    const char* section;
    const char* pattern;
    const char* w;
    const char* h;
  } want[] = {{"sprite:sLevelTop", "levels/%03d_top.png", "480", "296"},
              {"sprite:sLevelBottom", "levels/%03d_bottom.png", "480", "296"},
              {"sprite:sLevelThumb", "levels/%03d_thumb.png", "150", "93"}};
  for (const auto& w : want) {
    // operator[] adds an absent section or key with an empty value, so something missing from the
    // manifest shows up as a failed comparison.
    auto& s = sections[w.section];
    EXPECT_EQ(s["pattern"], w.pattern);
    EXPECT_EQ(s["first"], "1");
    EXPECT_EQ(s["frames"], "300");
    EXPECT_EQ(s["width"], w.w);
    EXPECT_EQ(s["height"], w.h);
    EXPECT_EQ(s["xorig"], "0");
    EXPECT_EQ(s["yorig"], "0");
  }
}

TEST(PackFiles, EveryLevelHasItsPicturesAtTheirSizes) {
  uintmax_t bytes = 0;
  for (int l = 1; l <= 300; ++l)
    for (const char* which : {"top", "bottom", "thumb"}) {
      const std::string path = pack::levelFile(l, which);
      const auto img = Image::loadPng(path);
      ASSERT_TRUE(img.has_value()) << path;
      const bool thumb = std::string(which) == "thumb";
      EXPECT_EQ(img->width(), thumb ? 150 : 480) << path;
      EXPECT_EQ(img->height(), thumb ? 93 : 296) << path;
      // This form of file_size throws when the file is missing; the load asserted above has
      // already shown that it is there.
      bytes += std::filesystem::file_size(path);
    }
  // The levels' share of the pack's size budget.
  EXPECT_LE(bytes, 34u * 1000 * 1000);
}

}  // namespace
}  // namespace ts::levelgen
