// The end of an attempt: the win on the fifth find, the medal, the hand-off
// to what comes before the results, the results panel and its buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Sprite.h"
#include "play/LevelEnd.h"
#include "tests/play/session/PlaySession.h"

namespace ts::test {
namespace {

using Strings = std::vector<std::string>;

// Finds the given differences of level 1, one tap each, letting each find be counted.
void findOnLevel1(PlaySession& p, std::vector<int> differences) {
  // Differences are numbered from 1 and kLevel1 is indexed from 0. The single frame between taps
  // is far shorter than a find's count-up of 11 frames, so callers rely on a find being accepted
  // while an earlier one is still adding its points.
  for (int d : differences) {
    p.tap(kLevel1[d - 1]);
    p.wait(1);
  }
}

TEST(Win, TheFifthFindWinsOneFrameLater) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  findOnLevel1(p, {1, 2, 3, 4});
  EXPECT_EQ(p.count("oWinF"), 0);
  // The last find is made on the bottom copy, the others on the top one, so finds on either copy
  // must add up to the five.
  p.tap(lower(kLevel1[4]));
  EXPECT_EQ(p.count("oWinF"), 0);
  // Marked after the tap, so the sounds and the event checked below all belong to the one frame
  // that follows it.
  p.mark();
  p.wait(1);
  EXPECT_EQ(p.analytics(), Strings{"Win:1"});
  EXPECT_EQ(p.gs().back, backmode::kIgnore);
  EXPECT_EQ(p.gs().win, 1);
  EXPECT_EQ(p.gs().play, playmode::kClosed);
  EXPECT_EQ(p.count("oFalse1") + p.count("oFalse2"), 0);
  Instance* medal = p.find("oWinF");
  ASSERT_TRUE(medal);
  EXPECT_EQ(medal->x, 236);
  EXPECT_EQ(medal->y, 198);
  EXPECT_EQ(medal->frame(), 1);
  EXPECT_EQ(p.count("oFondo"), 1);
  EXPECT_EQ(p.sounds(), (Strings{"play sound_correct", "play sound_victory", "stop sound_background"}));
  EXPECT_EQ(p.gs().up, 1);
  EXPECT_EQ(p.gs().nivel[1], 2);
  EXPECT_EQ(p.count("oScore2"), 1);
  // The full 90 frames are still ahead in the frame of the win; the tests of the results count
  // from here.
  EXPECT_EQ(p.pending("showResults"), 90);
}

TEST(Win, FollowsFourDifferencesFoundInAnEarlierAttempt) {
  PlaySession p({.saveIni = "[Datos]\nobjetos=" + gridWithFound(1, {1, 2, 4, 5}) + "\n"});
  p.open(1);
  p.waitBanner();
  // Four differences found earlier, each ringed on both copies: 4 * 2 = 8.
  EXPECT_EQ(p.count("o0"), 8);
  p.tap(kLevel1[2]);
  p.wait(1);
  EXPECT_EQ(p.gs().win, 1);
  EXPECT_EQ(p.gs().nivel[1], 2);
  EXPECT_EQ(p.gs().up, 1);
  EXPECT_EQ(p.foundCount(1), 5);
}

TEST(Win, MedalPulsesOnceOverEightFrames) {
  PlaySession p({.saveIni = "[Datos]\nobjetos=" + gridWithFound(1, {1, 2, 3, 4}) + "\n"});
  p.open(1);
  p.waitBanner();
  p.tap(kLevel1[4]);
  p.wait(1);
  Instance* medal = p.find("oWinF");
  ASSERT_TRUE(medal);
  // The first entry is the scale in the frame in which the medal appears, before any step of the
  // pulse.
  std::vector<double> scales{medal->xscale};
  for (int f = 0; f < 10; ++f) {
    p.wait(1);
    EXPECT_EQ(medal->xscale, medal->yscale);
    scales.push_back(medal->xscale);
  }
  // Four steps of 0.03 up to 1.12 and four back down, then at rest.
  const std::vector<double> expected{1, 1.03, 1.06, 1.09, 1.12, 1.09, 1.06, 1.03, 1, 1, 1};
  ASSERT_EQ(scales.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-9) << "frame " << i;
  // Adding and subtracting 0.03 can leave a rounding error, which the tolerance above would let
  // through; the exact comparison requires the scale to end on 1 itself.
  EXPECT_EQ(scales[8], 1.0) << "the pulse ends on exactly 1";
}

TEST(Win, TheFirstCleanWinOfAFreshGame) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  findOnLevel1(p, {1, 2, 3, 4, 5});
  p.wait(90);  // the results, then saveAll
  EXPECT_EQ(p.gs().up, 1);
  EXPECT_EQ(p.gs().ok, 5);
  // Five finds at 88 points each and 200 for the first win: 440 + 200 = 640.
  EXPECT_EQ(p.gs().score, 5 * 88 + 200);
  EXPECT_EQ(p.gs().level, 2);
  EXPECT_EQ(p.gs().no, 0);
  EXPECT_EQ(p.gs().lose, 0);
}

// Two count-ups run side by side at 8 points a frame: the find's 88 take 11 frames and the win's
// 200 take 25. The score is therefore 16 after one frame, 88 + 88 = 176 after 11 and 88 + 200 =
// 288 after 25.
TEST(Win, AFirstWinAddsTwoHundredPointsEightAFrameAndSavesThem) {
  PlaySession p({.saveIni = "[Datos]\nobjetos=" + gridWithFound(1, {1, 2, 3, 4}) + "\n"});
  p.open(1, [](GameState& g) { g.score = 0; });
  p.waitBanner();
  p.tap(kLevel1[4]);
  p.mark();
  p.wait(1);  // onFound: both count-ups start and count this frame
  EXPECT_EQ(p.gs().score, 16);
  p.wait(10);
  EXPECT_EQ(p.gs().score, 88 + 88);
  p.wait(14);
  EXPECT_EQ(p.gs().score, 288);
  EXPECT_EQ(p.count("oScore1"), 0);
  EXPECT_EQ(p.gs().play, playmode::kClosed) << "the find's count-up ends with play closed by the win";
  EXPECT_EQ(p.count("oScore2"), 1);
  // The win's count-up outlives its last points by one frame.
  p.wait(1);
  EXPECT_EQ(p.count("oScore2"), 0);
  EXPECT_EQ(p.saves(), (std::vector<Strings>{{"objetos", "ok"}, {"marcador"}, {"marcador"}}));
}

TEST(Win, AReplayedCompletedLevelAddsNothing) {
  PlaySession p;
  // The state after a clean win of level 1: completed (2), five found, 640 points. The values of
  // no and lose are not zero, so a reset would show as well as an increase.
  p.open(1, [](GameState& g) {
    g.nivel[1] = 2;
    g.setGrid(1, row::kFoundCount, 5);
    g.ok = 5;
    g.no = 4;
    g.lose = 1;
    g.up = 1;
    g.score = 640;
  });
  p.waitBanner();
  // A miss in the replay, so that the unchanged value of no below proves that replayed misses are
  // not counted either.
  p.tap(kBlankTop);
  p.mark();
  // All five have to be found again, although the grid held a count of 5 when the level was
  // opened.
  findOnLevel1(p, {1, 2, 3, 4, 5});
  p.wait(90);
  EXPECT_EQ(p.analytics(), Strings{"Win:1"});
  EXPECT_EQ(p.gs().ok, 5);
  EXPECT_EQ(p.gs().no, 4);
  EXPECT_EQ(p.gs().lose, 1);
  EXPECT_EQ(p.gs().up, 1);
  EXPECT_EQ(p.gs().score, 640);
  EXPECT_EQ(p.gs().nivel[1], 2);
  EXPECT_EQ(p.gs().level, 2) << "the level still moves on at the results";
  EXPECT_EQ(p.count("oNext"), 1);
}

TEST(Results, AfterAWin) {
  PlaySession p({.saveIni = "[Datos]\nobjetos=" + gridWithFound(1, {1, 2, 3, 4}) + "\n"});
  p.open(1);
  p.waitBanner();
  p.tap(kLevel1[4]);
  // This frame counts the fifth find and starts the 90-frame wait. The next 89 must not show the
  // panel, and the one after them must.
  p.wait(1);
  p.wait(89);
  EXPECT_EQ(p.count("oWin"), 0);
  p.mark();
  p.wait(1);
  EXPECT_EQ(p.count("oWinF"), 0);
  Instance* panel = p.find("oWin");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->x, 86);
  EXPECT_EQ(panel->y, 80);
  EXPECT_EQ(panel->frame(), 1);
  EXPECT_EQ(p.gs().level, 2);
  EXPECT_EQ(p.gs().back, backmode::kNavigate);
  EXPECT_EQ(p.count("oRetry"), 0);
  struct Want {
    const char* name;
    double y;
  };
  // The later tests tap these positions directly, so moving a button here means changing their
  // taps too.
  for (Want w : {Want{"oNext", 335}, Want{"oLevels", 415}, Want{"oMenu", 495}}) {
    Instance* b = p.find(w.name);
    ASSERT_TRUE(b) << w.name;
    EXPECT_EQ(b->x, 240);
    EXPECT_EQ(b->y, w.y);
  }
  EXPECT_EQ(p.pending("saveAll"), 1);
  // The save comes one frame after the panel, so nothing may be written yet.
  EXPECT_TRUE(p.saves().empty());
  p.wait(1);
  ASSERT_EQ(p.saves().size(), 1u);
  EXPECT_EQ(p.saves()[0][0], "marcador") << "saveAll";
}

TEST(Results, AfterALossOfferRetryAndKeepTheLevel) {
  PlaySession p;
  p.open(1, [](GameState& g) { oneMissLeft(g, 1); });
  p.waitBanner();
  p.tap(kLevel1[0]);
  // The find's 88 points take 11 frames at 8 a frame, so its count-up is over before the losing
  // tap.
  p.wait(13);  // counted
  p.tap(kBlankTop);
  p.wait(90);
  Instance* panel = p.find("oWin");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->frame(), 0);
  EXPECT_EQ(p.gs().level, 1);
  ASSERT_EQ(p.count("oRetry"), 1);
  EXPECT_EQ(p.find("oRetry")->y, 335);
  EXPECT_EQ(p.count("oNext"), 0);
  EXPECT_EQ(p.count("oLevels") + p.count("oMenu"), 2);

  // Retry: the same level, three lives, the find made before the loss kept.
  p.tap({240, 335});
  // A button acts five frames after its release, so the room is reopened only by the end of this
  // wait.
  p.wait(5);
  EXPECT_EQ(p.g.rt().roomName(), "rPlay");
  EXPECT_EQ(p.gs().lives, 3);
  EXPECT_EQ(p.missCount(1), 0);
  EXPECT_EQ(p.count("o0"), 2);
  EXPECT_EQ(p.count("oWin"), 0);
}

// The frames of the results' stars as drawn in the last frame, left to right.
std::vector<int> starFrames(PlaySession& p) {
  std::vector<std::pair<double, int>> stars;
  for (const DrawCmd& c : p.g.rt().drawList().commands())
    if (c.kind == DrawCmd::Kind::Sprite && c.sprite && c.sprite->name() == "sResultStar")
      stars.emplace_back(c.x, c.frame);
  // Sorted by x, so the result does not depend on the order in which the stars are drawn.
  std::sort(stars.begin(), stars.end());
  std::vector<int> frames;
  for (auto& s : stars) frames.push_back(s.second);
  return frames;
}

// The stars count the misses of the attempt; none are lit after a loss.
TEST(Results, StarsShowTheMissesOfTheAttempt) {
  // One attempt: each miss puts out one star from the right, so 1 miss leaves two lit. With the
  // third miss the attempt is lost and all three are unlit.
  struct Case {
    int misses;
    bool win;
    std::vector<int> stars;  // 1 lit, 0 unlit
  };
  for (const Case& c :
       {Case{0, true, {1, 1, 1}}, Case{1, true, {1, 1, 0}}, Case{2, true, {1, 0, 0}}, Case{3, false, {0, 0, 0}}}) {
    PlaySession p;
    p.open(1);
    p.waitBanner();
    for (int i = 0; i < c.misses; ++i) {
      p.tap(i % 2 ? kBlankBottom : kBlankTop);
      p.wait(30);
    }
    if (c.win) findOnLevel1(p, {1, 2, 3, 4, 5});
    EXPECT_TRUE(starFrames(p).empty()) << c.misses << " misses: stars before the results";
    // Past the 90 frames in both outcomes: a win was counted in the last frame of findOnLevel1,
    // and a loss has already used 30 of its frames in the loop above.
    p.wait(92);
    ASSERT_EQ(p.count("oWin"), 1) << c.misses << " misses";
    EXPECT_EQ(starFrames(p), c.stars) << c.misses << " misses";
  }
}

TEST(Results, NextOpensTheFollowingUnfinishedLevel) {
  PlaySession p({.saveIni = "[Datos]\nobjetos=" + gridWithFound(1, {1, 2, 3, 4}) + "\n"});
  p.open(1);
  p.waitBanner();
  p.tap(kLevel1[4]);
  // One frame to count the find and 90 until the results.
  p.wait(91);
  p.mark();
  p.tap({240, 335});
  p.wait(4);
  EXPECT_TRUE(p.events("screen").empty()) << "the button's action waits five frames";
  p.wait(1);
  ASSERT_EQ(p.events("screen").size(), 1u);
  EXPECT_EQ(p.events("screen")[0]["to"], "rPlay");
  EXPECT_EQ(p.gs().level, 2);
  EXPECT_EQ(p.count("oTrue1"), 1);
}

TEST(Results, LevelsTurnsToThePageOfTheLevelAndMenuOpensTheStartScreen) {
  PlaySession p;
  p.open(1, [](GameState& g) { oneMissLeft(g, 1); });
  p.waitBanner();
  p.tap(kBlankTop);
  p.wait(90);
  ASSERT_EQ(p.count("oLevels"), 1);
  // Pages hold eight levels, so level 19 is on page (19 - 1) / 8 + 1 = 3. The two values set next
  // differ from the expected ones, so the button itself must change them.
  p.gs().level = 19;
  p.gs().mouse = 6;
  p.gs().pantallas = 1;
  p.tap({240, 415});
  p.wait(5);
  EXPECT_EQ(p.gs().mouse, 1);
  EXPECT_EQ(p.gs().pantallas, 3) << "levels 17 to 24";
  // Once the level select has opened, the results and their menu button are gone, so the menu is
  // tapped only where that room is not defined.
  if (p.g.rt().roomDefined("rLevel")) {
    EXPECT_EQ(p.g.rt().roomName(), "rLevel");
    return;
  }
  EXPECT_EQ(p.g.rt().roomName(), "rPlay") << "no level select yet: the results stay";
  p.tap({240, 495});
  p.wait(5);
  EXPECT_EQ(p.g.rt().roomName(), "rStart");
}

// One row of the table: the state when the attempt ends and the one step that must follow. The
// text in what becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique.
struct HandOffCase {
  const char* what;
  bool won;
  // With publi at 1 an ad is due, if one is loaded. A review of 10 asks for a rating, 9 does not
  // yet, and 0 never does.
  int publi, review;
  bool network, interstitial, video;
  const char* action;
};

class HandOff : public ::testing::TestWithParam<HandOffCase> {};

TEST_P(HandOff, SchedulesExactlyOneStepASecondAndAHalfLater) {
  const HandOffCase c = GetParam();
  PlaySession p;
  p.g.run(std::string("network ") + (c.network ? "on" : "off"));
  p.g.run(std::string("ads interstitial ") + (c.interstitial ? "on" : "off"));
  p.g.run(std::string("ads video ") + (c.video ? "on" : "off"));
  p.gs().publi = c.publi;
  p.gs().review = c.review;
  attemptEndHandOff(*control(), c.won);
  // All four steps are checked, so a second one scheduled beside the right one fails too. The 90
  // frames are a second and a half at 60 a second.
  for (const char* a : {"askReview", "showInterstitial", "showVideo", "showResults"})
    EXPECT_EQ(p.pending(a), std::string(a) == c.action ? 90 : 0) << a;
}

// The rows fix the order of the choices. When armed, a loaded interstitial comes before a video
// and also before a rating that is due. When armed with nothing loaded, the results follow
// directly, even with review at 10. A rating is asked for only after a win, unarmed and online.
INSTANTIATE_TEST_SUITE_P(
    Table, HandOff,
    ::testing::Values(HandOffCase{"win_asks_for_a_rating", true, 0, 10, true, false, false, "askReview"},
                      HandOffCase{"win_not_yet_ten", true, 0, 9, true, false, false, "showResults"},
                      HandOffCase{"win_offline", true, 0, 10, false, false, false, "showResults"},
                      HandOffCase{"win_never_ask_again", true, 0, 0, true, false, false, "showResults"},
                      HandOffCase{"loss_never_asks", false, 0, 10, true, false, false, "showResults"},
                      HandOffCase{"unarmed_ignores_a_loaded_ad", false, 0, 1, true, true, true, "showResults"},
                      HandOffCase{"armed_loaded_interstitial", true, 1, 10, true, true, true, "showInterstitial"},
                      HandOffCase{"armed_loss_interstitial", false, 1, 1, true, true, false, "showInterstitial"},
                      HandOffCase{"armed_video_instead", false, 1, 1, true, false, true, "showVideo"},
                      HandOffCase{"armed_nothing_to_show", true, 1, 10, true, false, false, "showResults"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace ts::test
