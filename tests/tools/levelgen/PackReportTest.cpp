// The goals of the level pictures, checked on the built pack: the figures come
// from the generator's report in the pack (what only the generator knows:
// supports, sizes, kinds of edit) and from the pack's own pictures (how
// plain each difference is), never from numbers written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "PackFiles.h"
#include "tools/levelgen/DetailLook.h"
#include "tools/levelgen/DifferenceMeter.h"
#include "tools/levelgen/ObjectCatalog.h"
#include "tools/levelgen/Report.h"
#include "tools/levelgen/ReportDetails.h"
#include "tools/levelgen/ZonedComposer.h"

namespace ts::levelgen {
namespace {

constexpr int kBand = 30;
constexpr double kMinDelta = 20;

std::vector<LevelStats> packReport() {
  std::ifstream in(pack::dataDir() + "/levels/report.txt");
  std::stringstream ss;
  ss << in.rdbuf();
  return parseReport(ss.str());
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

class PackReport : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { levels_ = new std::vector<LevelStats>(packReport()); }
  static void TearDownTestSuite() { delete levels_; }
  static const std::vector<LevelStats>& levels() { return *levels_; }
  static std::vector<const DifferenceStats*> differences() {
    std::vector<const DifferenceStats*> all;
    for (const auto& l : levels())
      for (const auto& d : l.differences) all.push_back(&d);
    return all;
  }
  static std::vector<LevelStats>* levels_;
};
std::vector<LevelStats>* PackReport::levels_ = nullptr;

TEST_F(PackReport, CoversEveryDifferenceOfEveryLevel) {
  const auto rows = pack::readTable();
  ASSERT_TRUE(rows);
  ASSERT_EQ(levels().size(), rows->size());
  for (const auto& l : levels()) EXPECT_EQ(l.differences.size(), 5u) << "level " << l.level;
}

TEST_F(PackReport, EveryObjectStandsOnItsSupport) {
  for (const auto& l : levels()) EXPECT_EQ(l.offSupport, 0) << "level " << l.level << " (" << l.theme << ")";
}

TEST_F(PackReport, WhatStandsAndOnlyThatCastsAContactShadow) {
  for (const auto& l : levels()) EXPECT_EQ(l.shadowAmiss, 0) << "level " << l.level << " (" << l.theme << ")";
}

// No kite flies at night and no leafy tree stands in the snow.
TEST_F(PackReport, NothingIsOutOfItsHourOrSeason) {
  for (const auto& l : levels()) EXPECT_EQ(l.outOfSeason, 0) << "level " << l.level << " (" << l.theme << ")";
}

TEST_F(PackReport, EveryObjectIsAtItsSize) {
  for (const auto& l : levels()) EXPECT_EQ(l.outOfScale.size(), 0u) << "level " << l.level << " (" << l.theme << ")";
}

TEST_F(PackReport, RecoloursKeepNaturalColours) {
  for (const auto* d : differences()) EXPECT_TRUE(d->naturalColour) << "a recolour outside its kind's palette";
}

// A goal the pictures do not meet yet (the report prints the share): it is
// switched on once enough kinds have details big enough to find.
TEST_F(PackReport, TwoInFiveDifferencesAreDetails) {
  int detail = 0, n = 0;
  for (const auto* d : differences()) ++n, detail += d->edit == EditKind::Detail;
  EXPECT_GE(detail * 100, 40 * n) << detail << " of " << n;
}

TEST_F(PackReport, ThemesAndLayoutsVary) {
  std::map<std::string, std::set<int>> layouts;
  std::map<std::pair<std::string, int>, int> uses;
  for (const auto& l : levels()) layouts[l.theme].insert(l.layout), ++uses[{l.theme, l.layout}];
  EXPECT_GE(layouts.size(), 20u);
  for (const auto& [theme, ls] : layouts) EXPECT_GE(ls.size(), 3u) << theme;
  for (const auto& [key, n] : uses) EXPECT_LE(n, 5) << key.first << " layout " << key.second;
}

TEST_F(PackReport, NoKindAndEditPairRecursOften) {
  std::map<std::pair<Kind, EditKind>, int> pairs;
  for (const auto* d : differences()) ++pairs[{d->kind, d->edit}];
  const int n = static_cast<int>(differences().size());
  for (const auto& [pair, count] : pairs)
    EXPECT_LE(count * 100, 2 * n) << "kind " << int(pair.first) << " with edit " << editName(pair.second);
}

// A level repeats itself when it shows a third difference of one kind, the
// same change twice (two missing jellyfish), or a kind that comes in one place
// and goes in another (one move counted twice).
TEST_F(PackReport, NoLevelRepeatsAChange) {
  for (const auto& l : levels()) {
    std::map<Kind, int> perKind, comings;
    std::set<std::tuple<Kind, EditKind, int>> changes;
    for (const auto& d : l.differences) {
      ++perKind[d.kind];
      comings[d.kind] |= d.edit == EditKind::Added ? 1 : d.edit == EditKind::Missing ? 2 : 0;
      const int detail = d.edit == EditKind::Detail ? static_cast<int>(d.detail) : -1;
      EXPECT_TRUE(changes.insert({d.kind, d.edit, detail}).second)
          << "level " << l.level << ": " << editName(d.edit) << " twice on kind " << int(d.kind);
    }
    for (const auto& [kind, n] : perKind) EXPECT_LE(n, 2) << "level " << l.level << ": kind " << int(kind);
    for (const auto& [kind, bits] : comings)
      EXPECT_NE(bits, 3) << "level " << l.level << ": kind " << int(kind) << " both added and missing";
  }
}

// A tap on a changed object finds it: its centre lies in its tap circle in
// both copies. No animal is cut by the picture's edge.
TEST_F(PackReport, ChangedObjectsStayInTheirTapCirclesAndAnimalsInTheFrame) {
  for (const auto& l : levels()) {
    EXPECT_EQ(l.offCircle, 0) << "level " << l.level;
    EXPECT_EQ(l.cutByFrame, 0) << "level " << l.level;
  }
}

// A changed object's glow or shadow ends inside its tap circle: the masked
// copy would cut one that runs on past it, and the cut shows as a circle.
TEST_F(PackReport, GlowsAndShadowsEndInsideTheirTapCircles) {
  for (const auto& l : levels()) EXPECT_EQ(l.cutAtCircle, 0) << "level " << l.level;
}

// The curve bites: the last band's levels are at most half as plain as the
// first band's (each level's median strong pixels, from the pictures), and
// whole objects rarely come and go there.
TEST_F(PackReport, TheLastBandIsHalfAsPlainAndSeldomWhole) {
  const auto rows = pack::readTable();
  ASSERT_TRUE(rows);
  std::map<int, std::vector<double>> levelStrong;
  for (const auto& r : *rows) {
    const auto score = pack::scoreLevel(r, kMinDelta);
    ASSERT_TRUE(score) << "level " << r.level;
    std::vector<double> own;
    for (const auto& d : score->differences) own.push_back(d.weakest());
    levelStrong[(r.level - 1) / kBand].push_back(median(own));
  }
  ASSERT_GE(levelStrong.size(), 2u);
  EXPECT_LE(median(levelStrong.rbegin()->second), 0.5 * median(levelStrong.begin()->second));
  std::map<int, std::array<int, 2>> whole;  // whole objects, all
  for (const auto& l : levels())
    for (const auto& d : l.differences) {
      const int band = (l.level - 1) / kBand;
      whole[band][0] += d.edit == EditKind::Missing || d.edit == EditKind::Added, ++whole[band][1];
    }
  const auto& last = whole.rbegin()->second;
  EXPECT_LE(last[0] * 100, 15 * last[1]) << last[0] << " of " << last[1] << " whole objects in the last band";
}

// The curve from the pictures themselves: each band's median strong pixels
// (the weakest vision, as the fairness test measures them) falls, while the
// objects grow more and the edits subtler.
TEST_F(PackReport, LevelsGrowSubtlerAndBusierBandByBand) {
  const auto rows = pack::readTable();
  ASSERT_TRUE(rows);
  std::map<int, std::vector<double>> strong, objects;
  std::map<int, std::array<int, 3>> mix;  // whole objects, subtle edits, all
  for (const auto& r : *rows) {
    const auto score = pack::scoreLevel(r, kMinDelta);
    ASSERT_TRUE(score) << "level " << r.level;
    const int band = (r.level - 1) / kBand;
    for (const auto& d : score->differences) strong[band].push_back(d.weakest());
  }
  for (const auto& l : levels()) {
    const int band = (l.level - 1) / kBand;
    objects[band].push_back(l.objects);
    for (const auto& d : l.differences) {
      mix[band][0] += d.edit == EditKind::Missing || d.edit == EditKind::Added;
      mix[band][1] += d.edit == EditKind::Detail || d.edit == EditKind::Mirror || d.edit == EditKind::Recolour;
      ++mix[band][2];
    }
  }
  ASSERT_GE(strong.size(), 2u);
  for (int b = 1; b < static_cast<int>(strong.size()); ++b) {
    EXPECT_LT(median(strong[b]), median(strong[b - 1])) << "band " << b + 1;
    EXPECT_GT(median(objects[b]), median(objects[b - 1])) << "band " << b + 1;
  }
  const auto& first = mix.begin()->second;
  const auto& last = mix.rbegin()->second;
  EXPECT_LT(last[0] * first[2], first[0] * last[2]) << "whole objects should give way";
  EXPECT_GT(last[1] * first[2], first[1] * last[2]) << "details, mirrors and recolours should take over";
}

// No detail covers a face.
TEST_F(PackReport, DetailsLeaveFaces) {
  std::set<std::pair<Kind, Detail>> shown;
  for (const auto* d : differences())
    if (d->edit == EditKind::Detail) shown.insert({d->kind, d->detail});
  ASSERT_FALSE(shown.empty());
  for (const auto& [kind, detail] : shown)
    for (int v = 0; v < kindInfo(kind).variants; ++v)
      EXPECT_FALSE(detailLook(kind, detail, v, kAnchorMaxSize).coversFace())
          << kindInfo(kind).name << ": " << detailName(detail);
}

// Details are authored for their kinds and spread over their types: no type
// takes over and many kinds have several of their own.
TEST_F(PackReport, DetailsSpreadOverTheirTypes) {
  std::map<Detail, int> byType;
  int details = 0;
  for (const auto* d : differences())
    if (d->edit == EditKind::Detail) ++details, ++byType[d->detail];
  ASSERT_GT(details, 0);
  for (const auto& [type, n] : byType)
    EXPECT_LE(n, kMaxDetailTypeShare * details) << detailName(type) << ": " << n << " of " << details;
  int several = 0;
  for (int k = 0; k < static_cast<int>(Kind::Count); ++k) several += detailTypesOf(static_cast<Kind>(k)) >= 2;
  EXPECT_GE(several, kMinKindsWithTwoDetailTypes);
}

// The kinds a player meets most are not always the same picture.
TEST_F(PackReport, MostUsedKindsHaveSeveralDrawings) {
  const auto kinds = mostUsedKinds(levels());
  ASSERT_GE(kinds.size(), static_cast<size_t>(kMostUsedKinds));
  for (int i = 0; i < kMostUsedKinds; ++i) EXPECT_GE(kindDrawings(kinds[i]), kMinDrawings) << kindInfo(kinds[i]).name;
}

}  // namespace
}  // namespace ts::levelgen
