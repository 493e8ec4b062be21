/*
 * Builds whole levels from one fixed seed and checks the finished scenes, spots and scores. The
 * FirstLevels tests share one set of levels, one per theme, through a static pointer, so they must
 * only read it. The LevelBuilder tests stand apart: one builds its own levels to compare encoded
 * bytes, the other asks only for the theme of each level.
 */
#include "tools/levelgen/LevelBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tools/levelgen/PngWriter.h"
#include "tools/levelgen/Theme.h"

namespace ts::levelgen {
namespace {

constexpr uint64_t kSeed = 20240611;

// The first run of levels shows every theme once; they are built once for all tests.
class FirstLevels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    levels_ = new std::vector<BuiltLevel>;
    // Levels count from 1, so level l is stored at index l - 1.
    for (int l = 1; l <= static_cast<int>(allThemes().size()); ++l) levels_->push_back(buildLevel(l, kSeed));
  }
  static void TearDownTestSuite() {
    delete levels_;
    levels_ = nullptr;
  }
  static std::vector<BuiltLevel>* levels_;
};
std::vector<BuiltLevel>* FirstLevels::levels_ = nullptr;

TEST_F(FirstLevels, EveryThemeAppearsInTheFirstRun) {
  std::set<std::string> seen;
  for (const auto& l : *levels_) seen.insert(l.theme);
  EXPECT_GE(seen.size(), 12u);
  // There are as many levels as themes, so equality also means that no theme comes up twice.
  EXPECT_EQ(seen.size(), allThemes().size());
}

TEST_F(FirstLevels, PicturesAreDenseWithObjects) {
  // The first levels are the gentlest: fewer objects than later ones, but never a bare picture.
  for (const auto& l : *levels_) EXPECT_GE(l.objects, 30) << "level " << l.level << " (" << l.theme << ")";
}

TEST_F(FirstLevels, EachLevelMixesKindsOfEdit) {
  for (const auto& l : *levels_) {
    // The set merges repeated edits, so this counts different kinds rather than differences.
    std::set<EditKind> kinds;
    for (const auto& d : l.differences) kinds.insert(d.edit);
    EXPECT_GE(kinds.size(), 3u) << "level " << l.level;
  }
}

TEST_F(FirstLevels, EditedObjectSitsOnItsSpot) {
  // The edited objects are the items ordered after every other object.
  for (const auto& l : *levels_)
    for (int d = 0; d < kDifferences; ++d) {
      const SpotPair& s = l.spots[d];
      bool found = false;
      for (const Scene* scene : {&l.top, &l.bottom})
        for (const auto& it : scene->items) {
          // The order number ties an item to its difference: 100002 belongs to d = 2, reported as
          // difference 3.
          if (it.order != 100000 + d) continue;
          // Only a moved object has its own place in the bottom scene; otherwise both scenes are
          // held to the top spot.
          const bool bottom = scene == &l.bottom && s.moved();
          const double sx = bottom ? s.bottomX : s.topX, sy = bottom ? s.bottomCopyY() : s.topCopyY();
          EXPECT_LE(std::hypot(it.x - sx, it.y - sy), kNearSpot) << "level " << l.level << " difference " << d + 1;
          found = true;
        }
      // One scene is enough, so an object present in only one of the copies still passes.
      EXPECT_TRUE(found) << "level " << l.level << " difference " << d + 1;
    }
}

TEST_F(FirstLevels, CopiesAreFairAsBuilt) {
  for (const auto& l : *levels_) {
    EXPECT_EQ(l.score.differingOutside, 0) << "level " << l.level;
    // weakest() is the lowest count over the difference's areas and visions, so each of them has
    // to reach the minimum.
    for (int d = 0; d < kDifferences; ++d)
      EXPECT_GE(l.score.differences[d].weakest(), kMinStrongPixels) << "level " << l.level << " difference " << d + 1;
  }
}

TEST(LevelBuilder, SameLevelAndSeedGiveTheSameBytes) {
  // Level 64 has a moved object as well as plain edits.
  const BuiltLevel a = buildLevel(64, kSeed), b = buildLevel(64, kSeed);
  EXPECT_EQ(encodePng(a.topImage), encodePng(b.topImage));
  EXPECT_EQ(encodePatchPng(a.topImage, a.bottomImage), encodePatchPng(b.topImage, b.bottomImage));
  // Guards against a build that ignores the seed, which would pass the equality checks above.
  const BuiltLevel other = buildLevel(64, kSeed + 1);
  EXPECT_NE(encodePng(a.topImage), encodePng(other.topImage));
}

TEST(LevelBuilder, ThemesFollowEachOtherWithoutRepeating) {
  // Starts at 2 because level 1 has no predecessor; only neighbours are compared, so a theme may
  // return after another one.
  for (int l = 2; l <= kLevelCount; ++l)
    EXPECT_NE(themeFor(l, kSeed).theme->name(), themeFor(l - 1, kSeed).theme->name())
        << "levels " << l - 1 << " and " << l;
}

}  // namespace
}  // namespace ts::levelgen
