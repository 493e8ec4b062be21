// Opening a level: the spots from the table, the differences found before,
// the lives, the banner that holds taps closed, the fade and the music.
#include <gtest/gtest.h>

#include "engine/gfx/Sprite.h"
#include "tests/play/session/PlaySession.h"

namespace ts::test {
namespace {

// Checks what the play screen holds right after a level opens and how it changes over the next
// frames. Each test starts a session, shapes the save text or the game state, and lets open()
// enter the room and run one frame; frame counts in the tests are therefore measured from that
// point. Game state has to be changed in the callback given to open(), because the set-up reads it
// on entry.
TEST(PlaySetUp, PlacesEachDifferenceAsATopAndABottomSpot) {
  PlaySession p;
  p.open(1);
  const char* names[5][2] = {{"oTrue1", "oTrue11"},
                             {"oTrue2", "oTrue22"},
                             {"oTrue3", "oTrue33"},
                             {"oTrue4", "oTrue44"},
                             {"oTrue5", "oTrue55"}};
  for (int d = 0; d < 5; ++d) {
    SCOPED_TRACE(names[d][0]);
    ASSERT_EQ(p.count(names[d][0]), 1);
    ASSERT_EQ(p.count(names[d][1]), 1);
    Instance* top = p.find(names[d][0]);
    Instance* bottom = p.find(names[d][1]);
    EXPECT_EQ(top->x, kLevel1[d].x);
    EXPECT_EQ(top->y, kLevel1[d].y);
    EXPECT_EQ(bottom->x, kLevel1[d].x);
    // The first difference stands at (79, 258), so its lower copy is expected at (79, 562).
    EXPECT_EQ(bottom->y, kLevel1[d].y + kCopyGap);
  }
  EXPECT_EQ(p.count("o0"), 0);
  EXPECT_EQ(p.count("oPlayLoad"), 0) << "the set-up removes itself";
  EXPECT_EQ(p.find("oLevel")->frame(), 0) << "level 1 is picture frame 0";
}

// The four differences whose bottom spot is not simply 304 pixels lower.
struct MovedSpot {
  // The offset differs per row: level 64 has its bottom spot 42 pixels right and 311 lower, level
  // 123 has it 50 left and 304 lower. Both points are therefore written out in full.
  int level, difference;
  Vec2 top, bottom;
};

class MovedSpots : public ::testing::TestWithParam<MovedSpot> {};

TEST_P(MovedSpots, StandWhereTheirCopyShowsThemAndFindThere) {
  const MovedSpot m = GetParam();
  PlaySession p;
  p.open(m.level);
  p.waitBanner();
  const std::string d = std::to_string(m.difference);
  Instance* top = p.find("oTrue" + d);
  // The bottom spot's name repeats the digit: difference 4 gives oTrue4 and oTrue44.
  Instance* bottom = p.find("oTrue" + d + d);
  ASSERT_TRUE(top && bottom);
  EXPECT_EQ(top->x, m.top.x);
  EXPECT_EQ(top->y, m.top.y);
  EXPECT_EQ(bottom->x, m.bottom.x);
  EXPECT_EQ(bottom->y, m.bottom.y);

  // A tap on the bottom copy alone counts as the find, sets one grid entry and puts a mark on both
  // copies.
  p.tap(m.bottom);
  EXPECT_EQ(p.found(m.level, m.difference), 1);
  EXPECT_EQ(p.count("o0"), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, MovedSpots,
                         ::testing::Values(MovedSpot{64, 4, {243, 61}, {285, 372}},
                                           MovedSpot{123, 1, {154, 153}, {104, 457}},
                                           MovedSpot{229, 1, {45, 214}, {80, 508}},
                                           MovedSpot{238, 5, {318, 184}, {364, 488}}));

TEST(PlaySetUp, RestoresTheDifferencesFoundBefore) {
  PlaySession p({.saveIni = "[GLOBALES]\nlevel=7\n[Datos]\nobjetos=" + gridWithFound(7, {2, 4}) + "\n"});
  p.open(7);
  // Two differences found, each marked on both copies, make four marks; their four spots are gone
  // so they can't be found again.
  EXPECT_EQ(p.count("o0"), 4);
  for (const char* gone : {"oTrue2", "oTrue22", "oTrue4", "oTrue44"}) EXPECT_EQ(p.count(gone), 0) << gone;
  for (const char* left : {"oTrue1", "oTrue11", "oTrue3", "oTrue33", "oTrue5", "oTrue55"})
    EXPECT_EQ(p.count(left), 1) << left;
}

// The set-up makes no spots and leaves the lives alone; the change to the other room shows only
// after one more frame.
TEST(PlaySetUp, PastTheLastLevelOpensTheOtherGamesInstead) {
  PlaySession p;
  p.open(301, [](GameState& g) { g.lives = 2; });
  EXPECT_EQ(p.count("oTrue1") + p.count("oTrue11"), 0);
  EXPECT_EQ(p.gs().lives, 2);
  p.wait(1);
  EXPECT_EQ(p.g.rt().roomName(), "rMore");
}

// Lives follow the stored misses: one miss leaves 2 lives, two leave 1. With no lives left or
// three misses stored the attempt counts as lost, and the level starts over with 3 lives and 0
// misses, whatever was carried over.
struct LivesCase {
  const char* what;
  int livesBefore, missCountStored;
  int lives, missCount;
};

class SetUpLives : public ::testing::TestWithParam<LivesCase> {};

TEST_P(SetUpLives, FollowTheMissesOfTheLevel) {
  const LivesCase c = GetParam();
  PlaySession p({.saveIni = "[Datos]\nobjetos=" + gridWithFound(5, {}, c.missCountStored) + "\n"});
  p.open(5, [&](GameState& g) { g.lives = c.livesBefore; });
  EXPECT_EQ(p.gs().lives, c.lives);
  EXPECT_EQ(p.missCount(5), c.missCount);
}

INSTANTIATE_TEST_SUITE_P(Table, SetUpLives,
                         ::testing::Values(LivesCase{"fresh", 3, 0, 3, 0}, LivesCase{"left after one miss", 3, 1, 2, 1},
                                           LivesCase{"left after two misses", 2, 2, 1, 2},
                                           LivesCase{"after a lost attempt", 0, 2, 3, 0},
                                           LivesCase{"lost, then another level played", 3, 3, 3, 0},
                                           LivesCase{"lost, with a life carried over", 1, 3, 3, 0}),
                         [](const auto& info) {
                           std::string n = info.param.what;
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so "left after one miss" becomes left_after_one_miss. The cast
                           // matters because isalnum is undefined for negative char values.
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(PlayBanner, ClosesTapsAFrameAfterItAppearsAndOpensThemTwoSecondsLater) {
  PlaySession p;
  // Play starts as open here, so the later kClosed can only come from the banner.
  p.open(1, [](GameState& g) { g.play = playmode::kOpen; });
  ASSERT_EQ(p.count("oShowLevel"), 1);
  Instance* banner = p.find("oShowLevel");
  EXPECT_EQ(banner->x, 140);
  EXPECT_EQ(banner->y, 293);
  p.wait(1);
  EXPECT_EQ(p.gs().play, playmode::kClosed);
  // One frame, then 118, then one more make the 120 that waitBanner() waits; the checks sit on the
  // last frame with the banner and the first without it.
  p.wait(118);
  EXPECT_EQ(p.count("oShowLevel"), 1);
  EXPECT_EQ(p.gs().play, playmode::kClosed);
  p.wait(1);
  EXPECT_EQ(p.count("oShowLevel"), 0);
  EXPECT_EQ(p.gs().play, playmode::kOpen);
}

TEST(PlayBanner, ATapAnywhereEndsItAFrameLaterWithoutFindingAnything) {
  PlaySession p;
  p.open(1);
  p.wait(10);
  p.tap(kLevel1[0]);  // on a spot: no find while the banner shows
  EXPECT_EQ(p.count("oShowLevel"), 1);
  // The tap itself leaves play closed; it opens on the next frame, so the same tap can't also
  // count as a find or a miss.
  EXPECT_EQ(p.gs().play, playmode::kClosed);
  p.wait(1);
  EXPECT_EQ(p.count("oShowLevel"), 0);
  EXPECT_EQ(p.gs().play, playmode::kOpen);
  EXPECT_EQ(p.count("o0"), 0);
  EXPECT_EQ(p.count("oX"), 0);
}

TEST(PlaySetUp, CoverFadesOutOverThirtyFourFrames) {
  PlaySession p;
  p.open(1);
  Instance* cover = p.find("oTrans");
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->alpha, 1);
  p.wait(33);
  ASSERT_EQ(p.count("oTrans"), 1);
  // Losing 0.03 a frame leaves 1 - 33 * 0.03 = 0.01 here, and the next step uses up the rest. The
  // tolerance absorbs floating-point rounding.
  EXPECT_NEAR(p.find("oTrans")->alpha, 0.01, 1e-9);
  p.wait(1);
  EXPECT_EQ(p.count("oTrans"), 0);
}

struct MusicCase {
  int musica;
  double gain;
};

class PlayMusic : public ::testing::TestWithParam<MusicCase> {};

// With the setting at 0 the music still plays, only at gain 0. The mark comes before open() so
// that the loop's start is among the sounds counted.
TEST_P(PlayMusic, LoopsOnceWithTheGainOfTheSetting) {
  PlaySession p;
  p.mark();
  p.open(1, [&](GameState& g) { g.musica = GetParam().musica; });
  EXPECT_TRUE(p.g.host().audio->isPlaying("sound_background"));
  EXPECT_EQ(p.g.host().audio->gain("sound_background"), GetParam().gain);
  p.g.rt().restartRoom();  // a retry: the music plays on, not from the start
  p.wait(1);
  std::vector<std::string> loops;
  for (auto& s : p.sounds())
    if (s.rfind("loop", 0) == 0) loops.push_back(s);
  EXPECT_EQ(loops, std::vector<std::string>{"loop sound_background"});
}

INSTANTIATE_TEST_SUITE_P(Table, PlayMusic, ::testing::Values(MusicCase{1, 1.0}, MusicCase{0, 0.0}));

// Creating otest gives the otherwise plain spots a sprite. Both copies share a frame: oTrue3 and
// oTrue33, from 3 * 11, show frame 2.
TEST(PlaySetUp, SpotMarksShowEachSpotWithItsNumber) {
  PlaySession p;
  p.open(1);
  p.g.rt().create("otest", 0, 0);
  p.wait(1);
  for (int d = 1; d <= 5; ++d)
    for (const std::string& name : {"oTrue" + std::to_string(d), "oTrue" + std::to_string(d * 11)}) {
      Instance* spot = p.find(name);
      ASSERT_TRUE(spot && spot->sprite) << name;
      EXPECT_EQ(spot->sprite->name(), "sTest");
      EXPECT_EQ(spot->frame(), d - 1) << name;
    }
}

}  // namespace
}  // namespace ts::test
