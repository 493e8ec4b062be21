// Taps on the pictures: the spots and the miss areas agree through the play
// mode on who takes a release; a find marks both copies, a miss costs a life
// and the third one loses.
#include <gtest/gtest.h>

#include "tests/play/session/PlaySession.h"

namespace ts::test {
namespace {

using Strings = std::vector<std::string>;

// Plays level 1 through simulated taps and compares what each release leaves behind: marker and
// cross objects, lives, counters, the play mode, and the recorded saves, sounds and analytics. A
// test opens the level, waits out the banner and only then taps; it sets a mark just before the
// stretch whose records it compares. A find works in two steps: the tap marks the spot at once,
// and onFound, one frame later, counts, saves and starts the score count-up. A miss does its work
// in the tap itself, and the last one goes on into the loss.
struct ModeCase {
  const char* what;
  int modeBefore;
  Vec2 at;
  bool finds, misses;
  int modeAfter;
};

class TapByMode : public ::testing::TestWithParam<ModeCase> {};

// No frame is run after the tap, so the mode checked is the one the release itself leaves. That is
// why a find made in mode 2 ends in 1: its own count-up has not begun yet.
TEST_P(TapByMode, TakesTheReleaseAsTheModeSays) {
  const ModeCase c = GetParam();
  PlaySession p;
  p.open(1);
  p.waitBanner();
  // Overwrites the mode the opened level has reached, so it must come after waitBanner.
  p.gs().play = c.modeBefore;
  p.tap(c.at);
  EXPECT_EQ(p.count("o0"), c.finds ? 2 : 0);
  EXPECT_EQ(p.count("oX"), c.misses ? 2 : 0);
  EXPECT_EQ(p.gs().lives, c.misses ? 2 : 3);
  EXPECT_EQ(p.gs().play, c.modeAfter);
}

// In modes 2 and 3 a tap beside the spots is spent on returning to mode 1 and costs nothing. Modes
// 0, 5 and 99 ignore the release and stay as they are, on a spot or beside it.
INSTANTIATE_TEST_SUITE_P(Table, TapByMode,
                         ::testing::Values(ModeCase{"open_on_a_spot", 1, kLevel1[2], true, false, 1},
                                           ModeCase{"open_on_a_bottom_spot", 1, lower(kLevel1[2]), true, false, 1},
                                           ModeCase{"counting_on_a_spot", 2, kLevel1[2], true, false, 1},
                                           ModeCase{"open_beside_the_spots", 1, kBlankTop, false, true, 1},
                                           ModeCase{"counting_beside_the_spots", 2, kBlankTop, false, false, 1},
                                           ModeCase{"taken_beside_the_spots", 3, kBlankBottom, false, false, 1},
                                           ModeCase{"closed_on_a_spot", 0, kLevel1[2], false, false, 0},
                                           ModeCase{"closed_beside_the_spots", 0, kBlankTop, false, false, 0},
                                           ModeCase{"options_open", 5, kLevel1[2], false, false, 5},
                                           ModeCase{"tutorial", 99, kBlankTop, false, false, 99}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Find, MarksBothCopiesAndCountsOneFrameLater) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  p.mark();
  p.tap(lower(kLevel1[1]));  // the bottom copy: the top one is marked too
  // kLevel1 counts from zero and the spot numbers from one, so kLevel1[1] is spot 2. Both of its
  // objects must be gone, or the same difference could be found again through the other copy.
  EXPECT_EQ(p.count("oTrue2"), 0);
  EXPECT_EQ(p.count("oTrue22"), 0);
  std::vector<Vec2> markers;
  for (Instance* m : p.all("o0")) markers.push_back({m->x, m->y});
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0].x, kLevel1[1].x);
  EXPECT_EQ(markers[0].y, kLevel1[1].y);
  EXPECT_EQ(markers[1].y, kLevel1[1].y + kCopyGap);
  EXPECT_EQ(p.found(1, 2), 1);
  EXPECT_EQ(p.foundCount(1), 1);
  // The flag and the level's count are already set here; the save, the sound and the total in ok
  // wait for this one-frame alarm.
  EXPECT_EQ(p.pending("onFound"), 1);
  EXPECT_TRUE(p.saves().empty()) << "the find itself saves nothing";
  EXPECT_EQ(p.gs().ok, 0);

  p.wait(1);  // onFound
  EXPECT_EQ(p.saves(), (std::vector<Strings>{{"objetos", "ok"}}));
  EXPECT_EQ(p.gs().ok, 1);
  EXPECT_EQ(p.sounds(), Strings{"play sound_correct"});
  EXPECT_EQ(p.gs().cinter, 1);
  ASSERT_EQ(p.count("oScore1"), 1);
  EXPECT_EQ(p.gs().play, playmode::kCounting);
}

// An open level whose count already says five (a replay of a win whose
// completion was lost): a find never takes the count past five.
TEST(Find, NeverCountsPastFive) {
  PlaySession p;
  p.open(1, [](GameState& g) {
    g.nivel[1] = 1;
    // Only the count is preset, not the flags, so spot 1 can still be found: its flag turns 1
    // while the count stays at 5 instead of reaching 6.
    g.setGrid(1, row::kFoundCount, 5);
  });
  p.waitBanner();
  p.tap(kLevel1[0]);
  EXPECT_EQ(p.found(1, 1), 1);
  EXPECT_EQ(p.foundCount(1), 5);
}

TEST(Find, CountsEightyEightPointsEightAFrameThenSavesTheScore) {
  PlaySession p;
  p.open(1, [](GameState& g) { g.score = 1000; });
  p.waitBanner();
  p.tap(kLevel1[0]);
  // The mark may follow the tap because the find saves nothing until onFound runs in the next
  // frame.
  p.mark();
  std::vector<int> scores;
  // The first 8 points arrive in the same frame as onFound, so eleven frames give 11 * 8 = 88 and
  // the score goes from 1000 to 1088.
  for (int f = 0; f < 11; ++f) {
    p.wait(1);
    scores.push_back(p.gs().score);
    EXPECT_EQ(p.gs().play, playmode::kCounting) << "frame " << f;
  }
  EXPECT_EQ(scores, (std::vector<int>{1008, 1016, 1024, 1032, 1040, 1048, 1056, 1064, 1072, 1080, 1088}));
  EXPECT_EQ(p.saves(), (std::vector<Strings>{{"objetos", "ok"}}));
  // The twelfth frame adds no points: it saves the score, removes oScore1 and reopens play.
  p.wait(1);
  EXPECT_EQ(p.saves(), (std::vector<Strings>{{"objetos", "ok"}, {"marcador"}}));
  EXPECT_EQ(p.gs().score, 1088);
  EXPECT_EQ(p.count("oScore1"), 0);
  EXPECT_EQ(p.gs().play, playmode::kOpen);
}

TEST(Find, DuringACountUpFindsAndOnlyTheSecondTapBesideTheSpotsMisses) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  p.tap(kLevel1[0]);
  p.wait(1);
  ASSERT_EQ(p.gs().play, playmode::kCounting);
  p.tap(kLevel1[3]);  // a second find while the first is being counted
  // Two finds with a marker on each copy make four. The second find puts the mode back to open
  // until its own onFound runs.
  EXPECT_EQ(p.count("o0"), 4);
  EXPECT_EQ(p.gs().play, playmode::kOpen);
  p.wait(1);
  EXPECT_EQ(p.gs().play, playmode::kCounting) << "the second find's count-up has started";
  EXPECT_EQ(p.gs().ok, 2);

  p.tap(kBlankTop);
  EXPECT_EQ(p.count("oX"), 0) << "the first tap beside the spots only reopens play";
  EXPECT_EQ(p.gs().play, playmode::kOpen);
  // Play is open again after the tap before, so this one counts as a real miss and takes a life.
  p.tap(kBlankTop);
  EXPECT_EQ(p.count("oX"), 2);
  EXPECT_EQ(p.gs().lives, 2);
}

TEST(Find, APressBesideASpotReleasedOnItFinds) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  // The press starts away from the spot and the release lands at 80, 258, one pixel from the
  // centre of spot 1. Where the finger comes up decides, not where it went down.
  p.g.run("down 150 250\nmove 100 255\nmove 80 258\nup");
  EXPECT_EQ(p.found(1, 1), 1);
  EXPECT_EQ(p.count("oX"), 0);
}

// One tap beside the spots: at is the point tapped, other the matching point on the other copy,
// where the second cross is expected.
struct MissCase {
  const char* copy;
  Vec2 at, other;
};

class Miss : public ::testing::TestWithParam<MissCase> {};

TEST_P(Miss, CostsALifeShowsTwoCrossesAndSaves) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  p.mark();
  p.tap(GetParam().at);
  auto crosses = p.all("oX");
  // The order matters below: the cross at the tapped point is made first, its twin second.
  ASSERT_EQ(crosses.size(), 2u);
  EXPECT_EQ(crosses[0]->x, GetParam().at.x);
  EXPECT_EQ(crosses[0]->y, GetParam().at.y);
  EXPECT_EQ(crosses[1]->x, GetParam().other.x);
  EXPECT_EQ(crosses[1]->y, GetParam().other.y);
  EXPECT_EQ(p.gs().lives, 2);
  EXPECT_EQ(p.missCount(1), 1);
  EXPECT_EQ(p.gs().no, 1);
  EXPECT_EQ(p.gs().cinter, 1);
  EXPECT_EQ(p.analytics(), Strings{"Miss:1"});
  EXPECT_EQ(p.saves(), (std::vector<Strings>{{"objetos", "no"}}));
  EXPECT_EQ(p.sounds(), Strings{"play sound_error"});
  ASSERT_EQ(p.events("vibrate").size(), 1u);
  EXPECT_EQ(p.events("vibrate")[0]["ms"], 100);

  // Looks on both sides of the limit, 119 and 120 frames, so crosses that vanish a frame early or
  // late fail the test.
  p.wait(119);
  EXPECT_EQ(p.count("oX"), 2);
  p.wait(1);
  EXPECT_EQ(p.count("oX"), 0) << "the crosses go two seconds after the miss";
}

INSTANTIATE_TEST_SUITE_P(Table, Miss,
                         ::testing::Values(MissCase{"top", kBlankTop, kBlankBottom},
                                           MissCase{"bottom", kBlankBottom, kBlankTop}),
                         [](const auto& info) { return std::string(info.param.copy); });

struct FeedbackCase {
  int sonido, vibrar;
};

class MissFeedback : public ::testing::TestWithParam<FeedbackCase> {};

// With one miss left, a single tap runs through both the miss and the loss, so one case covers the
// feedback of both.
TEST_P(MissFeedback, FollowsTheSoundAndVibrationSettings) {
  const FeedbackCase c = GetParam();
  PlaySession p;
  p.open(1, [&](GameState& g) {
    g.sonido = c.sonido;
    g.vibrar = c.vibrar;
    oneMissLeft(g, 1);  // the next miss is the last
  });
  p.waitBanner();
  p.mark();
  p.tap(kBlankTop);
  Strings effects;
  // Keeps only entries that begin with "play"; the loss also records a stop of the background
  // sound, which is not an effect.
  for (auto& s : p.sounds())
    if (s.rfind("play", 0) == 0) effects.push_back(s);
  EXPECT_EQ(effects, (c.sonido ? Strings{"play sound_error", "play sound_lose"} : Strings{}));
  EXPECT_EQ(p.events("vibrate").size(), c.vibrar ? 1u : 0u);
  EXPECT_EQ(p.analytics(), (Strings{"Miss:1", "Lose:1"})) << "the rest of the miss and the loss is the same";
  EXPECT_EQ(p.gs().lose, 1);
}

// Each setting is on alone once, so a sound tied to the vibration setting, or the reverse, would
// show.
INSTANTIATE_TEST_SUITE_P(Table, MissFeedback, ::testing::Values(FeedbackCase{1, 0}, FeedbackCase{0, 1}),
                         [](const auto& info) {
                           return info.param.sonido ? std::string("sound_only") : std::string("vibration_only");
                         });

TEST(Loss, TheThirdMissEndsTheAttempt) {
  PlaySession p;
  p.open(1, [](GameState& g) { g.publi = 0; });
  p.waitBanner();
  p.mark();
  p.tap(kBlankTop);
  p.wait(1);
  p.tap(kBlankBottom);
  p.wait(1);
  // Two misses must not end the attempt; the medal object belongs to the third.
  EXPECT_EQ(p.count("oWinF"), 0);
  p.tap({300, 100});
  EXPECT_EQ(p.gs().lives, 0);
  EXPECT_EQ(p.missCount(1), 3);
  EXPECT_EQ(p.gs().no, 3);
  EXPECT_EQ(p.gs().lose, 1);
  // Every miss saves for itself, and the loss adds its own save after the third.
  EXPECT_EQ(p.saves(), (std::vector<Strings>{{"objetos", "no"}, {"objetos", "no"}, {"objetos", "no"}, {"lose"}}));
  EXPECT_EQ(p.analytics(), (Strings{"Miss:1", "Miss:1", "Miss:1", "Lose:1"}));
  const Strings sounds = p.sounds();
  ASSERT_GE(sounds.size(), 3u);
  // Only the tail is compared: the error sound of the last miss, then the losing sound, then the
  // end of the background.
  EXPECT_EQ(Strings(sounds.end() - 3, sounds.end()),
            (Strings{"play sound_error", "play sound_lose", "stop sound_background"}));
  EXPECT_EQ(p.gs().back, backmode::kIgnore);
  EXPECT_EQ(p.gs().play, playmode::kClosed);
  EXPECT_EQ(p.gs().win, 0);
  Instance* medal = p.find("oWinF");
  ASSERT_TRUE(medal);
  EXPECT_EQ(medal->x, 230);
  EXPECT_EQ(medal->y, 210);
  EXPECT_EQ(medal->frame(), 0);
  EXPECT_EQ(p.count("oFondo"), 1);
  EXPECT_EQ(p.pending("showResults"), 90);

  p.tap(kLevel1[0]);  // play is over
  EXPECT_EQ(p.count("o0"), 0);
  // Three misses with two crosses each are still on screen, since far fewer than 120 frames have
  // passed; a tap in closed play would have made it eight.
  EXPECT_EQ(p.count("oX"), 6);
}

// With nivel at 2 the loss still closes play and shows the medal, but the totals no and lose stay
// at 0, and the analytics get the loss without a miss.
TEST(Loss, InACompletedLevelCountsTheMissesOnlyInTheLevel) {
  PlaySession p;
  p.open(1, [](GameState& g) {
    g.nivel[1] = 2;
    g.setGrid(1, row::kFoundCount, 5);  // a replay: flags cleared, the count kept
    oneMissLeft(g, 1);
  });
  p.waitBanner();
  ASSERT_EQ(p.gs().lives, 1);
  p.mark();
  p.tap(kBlankTop);
  // oneMissLeft leaves one life and two misses already counted, so this tap brings the level's
  // count to 3.
  EXPECT_EQ(p.missCount(1), 3);
  EXPECT_EQ(p.gs().no, 0);
  EXPECT_EQ(p.gs().lose, 0);
  EXPECT_EQ(p.saves(), (std::vector<Strings>{{"objetos", "no"}})) << "no \"lose\" outside an open level";
  EXPECT_EQ(p.analytics(), Strings{"Lose:1"});
  EXPECT_EQ(p.gs().play, playmode::kClosed);
  EXPECT_EQ(p.count("oWinF"), 1);
}

TEST(Find, InACompletedLevelChangesNoCount) {
  PlaySession p;
  p.open(1, [](GameState& g) {
    g.nivel[1] = 2;
    g.setGrid(1, row::kFoundCount, 5);
    g.score = 500;
    g.ok = 5;
  });
  p.waitBanner();
  p.tap(kLevel1[4]);
  EXPECT_EQ(p.count("o0"), 2);
  // The markers appear, yet the flag stays 0: in a completed level the find is shown but not
  // recorded.
  EXPECT_EQ(p.found(1, 5), 0);
  EXPECT_EQ(p.foundCount(1), 5);
  p.mark();
  p.wait(1);
  EXPECT_EQ(p.saves(), (std::vector<Strings>{{"objetos", "ok"}})) << "saved as in any level";
  EXPECT_EQ(p.count("oScore1"), 0);
  // A count-up would take 12 frames, so after 20 more any points wrongly started would be visible
  // in the score.
  p.wait(20);
  EXPECT_EQ(p.gs().ok, 5);
  EXPECT_EQ(p.gs().score, 500);
}

}  // namespace
}  // namespace ts::test
