// The report reads back what it wrote, and its goals follow its figures.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "tools/levelgen/Report.h"

namespace ts::levelgen {
namespace {

// Tests the report from two sides. Levels built from a fixed seed are turned into figures, written
// as text, parsed and compared field by field; then the goals are judged on figures made by hand,
// whose outcome is known beforehand. Goals are picked by their names, so the texts here have to
// change together with those of the report.
constexpr uint64_t kSeed = 20240611;

TEST(Report, ReadsBackEveryLevelAndDifference) {
  std::vector<LevelStats> stats;
  for (int level : {1, 64, 150, 300}) stats.push_back(statsOf(buildLevel(level, kSeed)));
  stats[1].outOfSeason = 2;  // (the pack has none: a count that must survive the round trip)
  const auto back = parseReport(reportText(stats));
  ASSERT_EQ(back.size(), stats.size());
  for (size_t i = 0; i < stats.size(); ++i) {
    EXPECT_EQ(back[i].level, stats[i].level);
    EXPECT_EQ(back[i].theme, stats[i].theme);
    EXPECT_EQ(back[i].layout, stats[i].layout);
    EXPECT_EQ(back[i].objects, stats[i].objects);
    EXPECT_EQ(back[i].offSupport, stats[i].offSupport);
    EXPECT_EQ(back[i].outOfScale.size(), stats[i].outOfScale.size());
    EXPECT_EQ(back[i].offCircle, stats[i].offCircle);
    EXPECT_EQ(back[i].cutByFrame, stats[i].cutByFrame);
    EXPECT_EQ(back[i].shadowAmiss, stats[i].shadowAmiss);
    EXPECT_EQ(back[i].cutAtCircle, stats[i].cutAtCircle);
    EXPECT_EQ(back[i].outOfSeason, stats[i].outOfSeason);
    ASSERT_EQ(back[i].differences.size(), 5u);
    for (size_t d = 0; d < 5; ++d) {
      EXPECT_EQ(back[i].differences[d].kind, stats[i].differences[d].kind);
      EXPECT_EQ(back[i].differences[d].edit, stats[i].differences[d].edit);
      EXPECT_EQ(back[i].differences[d].strong, stats[i].differences[d].strong);
      // Rounding to a tenth moves a size by at most 0.05; the rest leaves room for floating point.
      EXPECT_NEAR(back[i].differences[d].size, stats[i].differences[d].size, 0.051);  // written to a tenth
    }
  }
  // The goals are judged on the parsed figures, so the two set by hand above break this one only
  // if they came through the text.
  for (const auto& g : goals(back)) {
    if (g.name.rfind("things out of their hour", 0) == 0) {
      EXPECT_FALSE(g.met) << g.name;
    }
  }
}

// Four lines are wrong in one place each: a level that is no number, an unknown kind, an unknown
// edit and a stage numbered -4. Only the last line is whole, so one level with one difference
// remains, and the bad lines that also name level 3 add nothing to it.
TEST(Report, IgnoresMalformedLines) {
  const auto back = parseReport(
      "diff\tx\t1\tcow\tmissing\t-\t200\t1\n"
      "diff\t3\t1\tno such kind\tmissing\t-\t200\t1\n"
      "diff\t3\t1\tcow\tno such edit\t-\t200\t1\n"
      "stage\t-4\tbeach\t0\t40\t0\t0\n"
      "diff\t3\t1\tcow\tmissing\t-\t200\t1\n");
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].level, 3);
  ASSERT_EQ(back[0].differences.size(), 1u);
  EXPECT_EQ(back[0].differences[0].kind, Kind::Cow);
}

TEST(Report, BandGoalsFollowTheFigures) {
  // Two bands: the second plainer than the first breaks the falling curve.
  std::vector<LevelStats> stats;
  for (int level = 1; level <= 60; ++level) {
    LevelStats l;
    // Objects and strong pixels both equal the level number, so both rise: the middle value is
    // 15.5 for levels 1 to 30 and 45.5 for 31 to 60.
    l.level = level, l.theme = "t", l.objects = level;
    for (int d = 0; d < 5; ++d) l.differences.push_back({Kind::Cow, EditKind::Missing, Detail::Part, level, true});
    stats.push_back(l);
  }
  const auto bands = bandFigures(stats);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_LT(bands[0].medianStrong, bands[1].medianStrong);
  for (const auto& g : goals(stats)) {
    // The same rise breaks this goal and meets the next: strong pixels should fall from band to
    // band while objects grow.
    if (g.name.rfind("median strong", 0) == 0) {
      EXPECT_FALSE(g.met);
    }
    if (g.name.rfind("median objects", 0) == 0) {
      EXPECT_TRUE(g.met);
    }
  }
}

// Each way a level repeats itself is caught by its own goal, and a level of
// five different changes by none.
TEST(Report, RepetitionGoalsCatchEachRepeat) {
  using E = EditKind;
  struct Case {
    const char* goal;  // the goal that should fail, or "" for none
    std::array<std::pair<Kind, EditKind>, 5> changes;
  };
  // The first case repeats nothing, and its two cows show that a kind may come twice. Each other
  // case alters one of its changes: the third becomes a third cow, the second a cow added beside
  // the missing one, the first a second recoloured cow.
  const Case cases[] = {
      {"",
       {{{Kind::Cow, E::Missing},
         {Kind::Cow, E::Recolour},
         {Kind::Fox, E::Added},
         {Kind::Owl, E::Mirror},
         {Kind::Sheep, E::Resize}}}},
      {"levels with three differences of one kind",
       {{{Kind::Cow, E::Missing},
         {Kind::Cow, E::Recolour},
         {Kind::Cow, E::Mirror},
         {Kind::Owl, E::Mirror},
         {Kind::Sheep, E::Resize}}}},
      {"levels with a kind both added and missing",
       {{{Kind::Cow, E::Missing},
         {Kind::Cow, E::Added},
         {Kind::Fox, E::Added},
         {Kind::Owl, E::Mirror},
         {Kind::Sheep, E::Resize}}}},
      {"levels showing a (kind, edit, detail) twice",
       {{{Kind::Cow, E::Recolour},
         {Kind::Cow, E::Recolour},
         {Kind::Fox, E::Added},
         {Kind::Owl, E::Mirror},
         {Kind::Sheep, E::Resize}}}},
  };
  for (const auto& c : cases) {
    LevelStats l;
    l.level = 1, l.theme = "t";
    for (const auto& [kind, edit] : c.changes) l.differences.push_back({kind, edit, Detail::State, 300, true});
    for (const auto& g : goals({l})) {
      // The layout goal shares the prefix but is not about repeats within a level, so its full
      // name leaves it out.
      if (g.name.rfind("levels ", 0) != 0 || g.name == "levels of the most used layout") continue;
      // Checks both directions: the named goal must fail and the others must hold, so a repeat
      // that trips a second goal is caught too.
      EXPECT_EQ(g.met, g.name != c.goal) << g.name << " for case \"" << c.goal << '"';
    }
  }
}

}  // namespace
}  // namespace ts::levelgen
