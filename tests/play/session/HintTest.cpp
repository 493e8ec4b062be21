// Hints: three a level for the life of the save, each ringing on both copies
// a difference not yet found, picked at random among those left.
#include <gtest/gtest.h>

#include <set>

#include "play/HudLayout.h"
#include "tests/play/session/PlaySession.h"

namespace ts::test {
namespace {

using Strings = std::vector<std::string>;

std::string saveWith(const std::string& globals, const std::string& grid) {
  return "[GLOBALES]\n" + globals + "[Datos]\nobjetos=" + grid + "\n";
}

std::string gridWithHints(int level, int hints, std::vector<int> found = {}) {
  Grid grid(kLevels, kGridRows);
  grid.fromString(gridWithFound(level, found));
  grid.set(level - 1, row::kHintsUsed, hints);
  return grid.toString();
}

// The rings' positions, bottom first as the hint makes them.
std::vector<Vec2> rings(PlaySession& p) {
  std::vector<Vec2> out;
  for (Instance* r : p.all("oHint2")) out.push_back({r->x, r->y});
  return out;
}

struct Hinted {
  explicit Hinted(const GameSession::Setup& setup = {}, int level = 1) : p(setup) {
    p.open(level);
    p.waitBanner();
    p.mark();
    p.tap(kHint);
  }
  PlaySession p;
};

TEST(Hint, RingsADifferenceNotYetFoundOnBothCopiesAndCountsIt) {
  Hinted h;
  PlaySession& p = h.p;
  EXPECT_EQ(p.gs().help, 2);
  EXPECT_EQ(p.gs().hint, 1);
  EXPECT_EQ(p.gs().gridAt(1, row::kHintsUsed), 1);
  EXPECT_EQ(p.analytics(), Strings{"Hint:1"});
  EXPECT_EQ(p.sounds(), Strings{"play sound_button"});
  const auto r = rings(p);
  ASSERT_EQ(r.size(), 2u);
  bool onASpot = false;
  for (const Vec2& spot : kLevel1) onASpot = onASpot || (r[0].x == spot.x && r[0].y == spot.y + kCopyGap);
  EXPECT_TRUE(onASpot) << "the bottom ring stands on a bottom spot";
  EXPECT_EQ(r[1].x, r[0].x);
  EXPECT_EQ(r[1].y, r[0].y - kCopyGap);
  // The first hint of the save: a hand beside the ring, and the flag stored on its own first.
  Instance* hand = p.find("oHand");
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->x, r[0].x - 15);
  EXPECT_EQ(hand->y, r[0].y - 15);
  EXPECT_EQ(p.gs().firsthint, 0);
  EXPECT_EQ(p.saves(), (std::vector<Strings>{{"firsthint"}, {"hint", "objetos"}}));
  EXPECT_NE(p.g.saveText().find("firsthint"), std::string::npos);

  p.down({240, 500});  // the next touch takes the hand away
  EXPECT_EQ(p.count("oHand"), 0);
  p.up();
}

TEST(Hint, LaterHintsShowNoHandAndSaveTheCountAndTheGrid) {
  GameSession::Setup setup;
  setup.saveIni = "[GLOBALES]\nfirsthint=0\nhint=7\n";
  Hinted h(setup);
  EXPECT_EQ(h.p.count("oHand"), 0);
  EXPECT_EQ(h.p.gs().hint, 8);
  EXPECT_EQ(h.p.saves(), (std::vector<Strings>{{"hint", "objetos"}}));
}

// With no hints left the tap is answered by the click alone.
TEST(Hint, WithNoneLeftChangesNothingButTheSound) {
  GameSession::Setup setup;
  setup.saveIni = saveWith("hint=3\n", gridWithHints(1, 3));
  Hinted h(setup);
  PlaySession& p = h.p;
  EXPECT_EQ(p.gs().help, 0);
  EXPECT_EQ(p.sounds(), Strings{"play sound_button"});
  EXPECT_TRUE(p.analytics().empty());
  EXPECT_TRUE(p.saves().empty());
  EXPECT_EQ(p.count("oHint2"), 0);
  EXPECT_EQ(p.gs().hint, 3);
  EXPECT_EQ(p.gs().gridAt(1, row::kHintsUsed), 3);
}

// The count lives in the grid: a retry, or a replay of a completed level, keeps it.
// A count edited out of range by hand still shows 0 to 3.
TEST(Hint, HintsLeftFollowTheLevelsCount) {
  for (auto [used, left] : {std::pair{0, 3}, {1, 2}, {2, 1}, {3, 0}, {5, 0}, {-2, 3}}) {
    GameSession::Setup setup;
    setup.saveIni = saveWith("", gridWithHints(1, used));
    PlaySession p(setup);
    p.open(1);
    EXPECT_EQ(p.gs().help, left) << used;
  }
}

// A level with no spot to point at (a pack without its row) spends no hint.
TEST(Hint, WithNoSpotLeftToMarkNoHintIsSpent) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  for (int d = 1; d <= 5; ++d)
    for (const std::string& name : {"oTrue" + std::to_string(d), "oTrue" + std::to_string(d * 11)})
      for (Instance* spot : p.all(name)) spot->destroy();
  p.wait(1);
  p.mark();
  p.tap(kHint);
  EXPECT_EQ(p.sounds(), Strings{"play sound_button"});
  EXPECT_EQ(p.gs().help, 3);
  EXPECT_EQ(p.gs().hint, 0);
  EXPECT_TRUE(p.saves().empty());
  EXPECT_TRUE(p.analytics().empty());
}

TEST(Hint, AReplayedCompletedLevelSpendsItsHintsAlike) {
  GameSession::Setup setup;
  setup.saveIni = saveWith("01=2\n", gridWithHints(1, 1));
  Hinted h(setup);
  EXPECT_EQ(h.p.gs().help, 1);
  EXPECT_EQ(h.p.gs().hint, 1);
  EXPECT_EQ(h.p.analytics(), Strings{"Hint:1"});
}

TEST(Hint, TheOnlyDifferenceLeftIsAlwaysTheOneHinted) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    GameSession::Setup setup;
    setup.seed = seed;
    setup.saveIni = saveWith("", gridWithFound(1, {1, 2, 3, 4}));
    Hinted h(setup);
    const auto r = rings(h.p);
    ASSERT_EQ(r.size(), 2u) << seed;
    EXPECT_EQ(r[0].x, kLevel1[4].x) << seed;
    EXPECT_EQ(r[0].y, kLevel1[4].y + kCopyGap) << seed;
  }
}

// Over seeds, every difference still to find comes up, and never a found one.
TEST(Hint, PicksAmongTheDifferencesLeftBySeed) {
  std::set<double> picked;
  for (uint64_t seed = 1; seed <= 16; ++seed) {
    GameSession::Setup setup;
    setup.seed = seed;
    setup.saveIni = saveWith("", gridWithFound(1, {2, 4}));
    Hinted h(setup);
    picked.insert(rings(h.p).at(0).x);
  }
  EXPECT_EQ(picked, (std::set<double>{kLevel1[0].x, kLevel1[2].x, kLevel1[4].x}));
}

TEST(Hint, TheSameSeedHintsTheSameDifference) {
  std::vector<double> firsts;
  for (int run = 0; run < 2; ++run) {
    GameSession::Setup setup;
    setup.seed = 42;
    Hinted h(setup);
    firsts.push_back(rings(h.p).at(0).x);
  }
  EXPECT_EQ(firsts[0], firsts[1]);
}

// On the top copy the ring stands 304 above the bottom spot, also where the top spot stands elsewhere.
TEST(Hint, TheTopRingIs304AboveTheBottomOneOnAMovedDifference) {
  GameSession::Setup setup;
  setup.saveIni = saveWith("", gridWithFound(64, {1, 2, 3, 5}));
  Hinted h(setup, 64);
  const auto r = rings(h.p);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].x, 285);
  EXPECT_EQ(r[0].y, 372);
  EXPECT_EQ(r[1].x, 285);
  EXPECT_EQ(r[1].y, 372 - kCopyGap);
}

TEST(Hint, RingsPulseThirtyFramesEachWayAndGoAfterFiveSeconds) {
  Hinted h;
  PlaySession& p = h.p;
  auto scale = [&] { return p.field("oHint2", "scale").get<double>(); };
  // Made in the release, it took its first step in that same frame.
  EXPECT_NEAR(scale(), 0.98, 1e-9);
  p.wait(29);
  EXPECT_NEAR(scale(), 0.4, 1e-9);
  p.wait(1);
  EXPECT_NEAR(scale(), 0.42, 1e-9);
  p.wait(29);
  EXPECT_NEAR(scale(), 1, 1e-9);
  p.wait(1);
  EXPECT_NEAR(scale(), 0.98, 1e-9);
  p.wait(300 - 61);
  EXPECT_EQ(p.count("oHint2"), 2);
  p.wait(1);
  EXPECT_EQ(p.count("oHint2"), 0);
}

TEST(Hint, ATapOnARingRemovesEveryRingAndFindsTheSpotBeneath) {
  Hinted h;
  PlaySession& p = h.p;
  const Vec2 bottom = rings(p).at(0);
  p.tap(bottom);
  EXPECT_EQ(p.count("oHint2"), 0);
  EXPECT_EQ(p.count("o0"), 2);
  EXPECT_EQ(p.count("oX"), 0);
}

TEST(Hint, TheButtonTakesNoTapWhileTapsAreClosed) {
  PlaySession p;
  p.open(1);
  p.wait(5);  // the banner
  p.mark();
  p.tap(kHint);
  EXPECT_EQ(p.gs().help, 3);
  EXPECT_TRUE(p.sounds().empty());
  EXPECT_EQ(p.count("oHint2"), 0);
}

TEST(Hint, SlidingOffTheButtonDisarmsIt) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  p.down(kHint);
  EXPECT_EQ(p.field("oHint", "go"), 1);
  EXPECT_EQ(p.find("oHint")->xscale, 0.9);
  p.move({kHint.x, kHint.y - 50});
  EXPECT_EQ(p.field("oHint", "go"), 0);
  EXPECT_EQ(p.find("oHint")->xscale, 1);
  p.move(kHint);
  p.up();
  EXPECT_EQ(p.gs().help, 3);
}

}  // namespace
}  // namespace ts::test
