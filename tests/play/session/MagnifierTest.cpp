// The magnifier: its button and two zoom views, the pan that moves both
// regions with the finger, the hold guard that keeps a drag's release from
// counting as a tap, the mapping of every touch through the enlarged
// pictures, the back key's switch-off and the first-zoom hand.
#include <gtest/gtest.h>

#include "play/HudLayout.h"
#include "tests/play/session/PlaySession.h"

namespace ts::test {
namespace {

using Strings = std::vector<std::string>;

RectD region(PlaySession& p, int v) { return p.view(v).region; }

// The screen point at which zoom view 1 (top) or 2 (bottom) shows room point `room`.
Vec2 shownAt(PlaySession& p, Vec2 room) {
  const View& v = p.view(room.y < kBottomCopyY ? 1 : 2);
  return {v.port.x + (room.x - v.region.x) * 2, v.port.y + (room.y - v.region.y) * 2};
}

// Level 1 with its banner gone and the magnifier switched on.
struct Zoomed {
  explicit Zoomed(const GameSession::Setup& setup = {}) : p(setup) {
    p.open(1);
    p.waitBanner();
    p.tap(kLupa);
  }
  PlaySession p;
};

TEST(Magnifier, SwitchesOnWithBothZoomViewsAndOffAgain) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  EXPECT_FALSE(p.view(1).visible);
  p.mark();
  p.tap(kLupa);
  EXPECT_EQ(p.gs().zoom, 1);
  EXPECT_EQ(p.gs().back, backmode::kMagnifier);
  for (int v : {1, 2}) EXPECT_TRUE(p.view(v).visible) << v;
  EXPECT_EQ(region(p, 1), (RectD{0, 8, 240, 148}));
  EXPECT_EQ(region(p, 2), (RectD{0, 312, 240, 148}));
  EXPECT_EQ(p.view(1).port, (RectD{0, 8, 480, 296}));
  EXPECT_EQ(p.view(2).port, (RectD{0, 312, 480, 296}));
  EXPECT_EQ(p.count("oView"), 1);
  std::vector<double> bars;
  for (Instance* b : p.all("oBarra")) bars.push_back(b->y);
  EXPECT_EQ(bars, (std::vector<double>{0, 304, 608}));
  EXPECT_EQ(p.find("oLupa")->frame(), 1);
  EXPECT_EQ(p.field("oLupa", "zoom"), 1);
  EXPECT_EQ(p.field("oLupa", "tf"), 1);
  EXPECT_EQ(p.sounds(), Strings{"play sound_button"});

  p.tap(kLupa);
  EXPECT_EQ(p.gs().zoom, 0);
  EXPECT_EQ(p.gs().back, backmode::kNavigate);
  EXPECT_EQ(p.gs().play, playmode::kOpen);
  for (int v : {1, 2}) EXPECT_FALSE(p.view(v).visible) << v;
  EXPECT_EQ(p.count("oView"), 0);
  EXPECT_EQ(p.count("oBarra"), 0);
  EXPECT_EQ(p.find("oLupa")->frame(), 0);
  EXPECT_EQ(p.field("oLupa", "tf"), 0);
}

// The first switch-on of a save shows the drag with a hand and stores that it has.
TEST(Magnifier, FirstZoomHandSweepsOnceAndGoesAtTheNextTouch) {
  Zoomed z;
  PlaySession& p = z.p;
  EXPECT_EQ(p.gs().firstzoom, 0);
  EXPECT_EQ(p.saves(), (std::vector<Strings>{{"firstzoom"}}));
  Instance* hand = p.find("oHand2");
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->x, 132);
  EXPECT_EQ(hand->y, 350);
  EXPECT_EQ(hand->xscale, 0.5);
  p.wait(30);  // from the frame after it appears, 2 pixels a frame
  EXPECT_EQ(hand->x, 72);
  p.wait(30);
  EXPECT_EQ(hand->x, 132);
  p.down({240, 500});
  EXPECT_EQ(p.count("oHand2"), 0);
  p.up();
  // Off and on again: no second hand, nothing more saved.
  p.mark();
  p.tap(kLupa);
  p.tap(kLupa);
  EXPECT_EQ(p.count("oHand2"), 0);
  EXPECT_TRUE(p.saves().empty());
}

TEST(Magnifier, AFirstZoomOfASaveThatHasSeenItShowsNoHand) {
  GameSession::Setup setup;
  setup.saveIni = "[GLOBALES]\nfirstzoom=0\n";
  Zoomed z(setup);
  EXPECT_EQ(z.p.count("oHand2"), 0);
  EXPECT_TRUE(z.p.saves().empty());
}

// A tap through the enlarged pictures acts at the picture point under the finger.
struct MappedCase {
  const char* what;
  Vec2 pan;     // finger movement before the tap (against which the regions move)
  Vec2 screen;  // where the finger taps
  Vec2 room;    // the picture point it acts at
  bool finds;
};

class TapThroughTheMagnifier : public ::testing::TestWithParam<MappedCase> {};

TEST_P(TapThroughTheMagnifier, ActsAtThePointTheZoomViewShows) {
  const MappedCase c = GetParam();
  Zoomed z;
  PlaySession& p = z.p;
  if (c.pan.x != 0 || c.pan.y != 0) {
    // A slow drag on the top picture: held past the guard, so it is no tap.
    p.down({240, 150});
    p.wait(15);
    p.move({240 + c.pan.x, 150 + c.pan.y});
    p.up();
  }
  ASSERT_EQ(p.gs().play, playmode::kOpen);
  const Vec2 expected = shownAt(p, c.room);
  ASSERT_NEAR(expected.x, c.screen.x, 1) << "the case's screen point shows its room point";
  ASSERT_NEAR(expected.y, c.screen.y, 1);
  p.tap(c.screen);
  EXPECT_EQ(p.count("o0"), c.finds ? 2 : 0);
  if (c.finds) return;
  std::vector<Vec2> crosses;
  for (Instance* x : p.all("oX")) crosses.push_back({x->x, x->y});
  ASSERT_EQ(crosses.size(), 2u);
  EXPECT_EQ(crosses[0].x, c.room.x);
  EXPECT_EQ(crosses[0].y, c.room.y);
  EXPECT_EQ(crosses[1].x, c.room.x);
  EXPECT_EQ(crosses[1].y, c.room.y < kBottomCopyY ? c.room.y + kCopyGap : c.room.y - kCopyGap);
}

INSTANTIATE_TEST_SUITE_P(Table, TapThroughTheMagnifier,
                         ::testing::Values(
                             // Region 1 at (0, 8): difference 2 at (222, 152) shows at (444, 296).
                             MappedCase{"spot_in_the_top_view", {0, 0}, {440, 292}, {220, 150}, true},
                             MappedCase{"spot_in_the_bottom_view", {0, 0}, {440, 596}, {220, 454}, true},
                             MappedCase{"miss_in_the_top_view", {0, 0}, {200, 100}, {100, 54}, false},
                             MappedCase{"miss_in_the_bottom_view", {0, 0}, {200, 400}, {100, 356}, false},
                             // Panned by (200, 100): difference 3 at (397, 154) comes into view.
                             MappedCase{"spot_after_a_pan", {-200, -100}, {394, 100}, {397, 154}, true},
                             MappedCase{"miss_after_a_pan", {-200, -100}, {100, 208}, {250, 208}, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Magnifier, ADragShorterThanTheGuardPansAndThenCountsAsATap) {
  Zoomed z;
  PlaySession& p = z.p;
  p.down({300, 200});
  p.move({280, 190});
  p.move({260, 180});
  EXPECT_EQ(region(p, 1).x, 40);
  EXPECT_EQ(region(p, 1).y, 28);
  EXPECT_EQ(region(p, 2).y, 28 + kCopyGap);
  p.up();  // 4 frames after the press: a miss where the finger is lifted
  ASSERT_EQ(p.count("oX"), 2);
  EXPECT_EQ(p.all("oX")[0]->x, 40 + 260 / 2);
  EXPECT_EQ(p.all("oX")[0]->y, 28 + (180 - 8) / 2);
  EXPECT_EQ(p.gs().lives, 2);
}

// The guard is 0.2 seconds, 12 frames: a release in the 12th frame after the press is no tap.
TEST(Magnifier, TheGuardClosesTapsTwelveFramesAfterThePress) {
  for (int held : {10, 11}) {
    Zoomed z;
    PlaySession& p = z.p;
    p.down({440, 292});  // difference 2
    p.wait(held);
    EXPECT_EQ(p.gs().play, playmode::kOpen) << held;
    p.up();  // in the 11th or the 12th frame after the press
    EXPECT_EQ(p.count("o0"), held < 11 ? 2 : 0) << held;
    EXPECT_EQ(p.gs().play, playmode::kOpen) << held;
  }
}

// A held press does nothing on its release, wherever it is, and taps are open again afterwards.
class HeldPress : public ::testing::TestWithParam<std::pair<const char*, Vec2>> {};

TEST_P(HeldPress, DoesNothingOnRelease) {
  Zoomed z;
  PlaySession& p = z.p;
  p.mark();
  p.down(GetParam().second);
  p.wait(20);
  EXPECT_EQ(p.gs().play, playmode::kClosed);
  p.up();
  p.wait(10);
  EXPECT_EQ(p.gs().play, playmode::kOpen);
  EXPECT_EQ(p.count("o0"), 0);
  EXPECT_EQ(p.count("oX"), 0);
  EXPECT_EQ(p.gs().help, 3);
  EXPECT_EQ(p.count("oPlayOptions"), 1);
  EXPECT_EQ(p.count("oSound"), 0) << "the options overlay stays shut";
  EXPECT_TRUE(p.events("box").empty()) << "no credit";
  EXPECT_TRUE(p.sounds().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, HeldPress,
                         ::testing::Values(std::pair{"spot", Vec2{440, 292}}, std::pair{"blank", Vec2{200, 100}},
                                           std::pair{"hint", kHint}, std::pair{"options", kOptions},
                                           std::pair{"credits", kCredits}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST(Magnifier, AHeldPressOnItsButtonStillSwitchesItOff) {
  Zoomed z;
  PlaySession& p = z.p;
  p.down(kLupa);
  p.wait(20);
  p.up();
  EXPECT_EQ(p.gs().zoom, 0);
  EXPECT_EQ(p.gs().play, playmode::kOpen);
  EXPECT_EQ(p.count("oView"), 0);
}

TEST(Magnifier, PanningStopsAtThePictureEdgesWithTheRegions304Apart) {
  Zoomed z;
  PlaySession& p = z.p;
  // Held past the guard before moving, so that no drag counts as a tap.
  auto drag = [&](Vec2 from, Vec2 to) {
    p.down(from);
    p.wait(12);
    p.move(to);
    p.up();
  };
  drag({470, 290}, {10, 20});  // far up and left: the regions go right and down
  EXPECT_EQ(region(p, 1).x, 240);
  EXPECT_EQ(region(p, 1).y, 156);
  EXPECT_EQ(region(p, 2).x, 240);
  EXPECT_EQ(region(p, 2).y, 460);
  drag({10, 20}, {470, 290});
  EXPECT_EQ(region(p, 1).x, 0);
  EXPECT_EQ(region(p, 1).y, 8);
  EXPECT_EQ(region(p, 2).y, 312);
  drag({100, 400}, {60, 420});  // only x moves freely; y stops at once
  EXPECT_EQ(region(p, 1).x, 40);
  EXPECT_EQ(region(p, 1).y, 8);
  EXPECT_EQ(region(p, 2).y - region(p, 1).y, kCopyGap);
}

// The pan follows the finger in the game's screen pixels, whatever the
// display's own pixels: on a phone at three device pixels per screen pixel, or
// a letterboxed window that puts the screen at an offset, the same drag pans
// the same distance.
TEST(Magnifier, PansByScreenPixelsAtAnyDisplayDensity) {
  for (double density : {1.0, 3.0, 1.37}) {
    Zoomed z;
    PlaySession& p = z.p;
    Runtime& rt = p.g.rt();
    const auto frame = [&](Vec2 at, bool down) {
      InputFrame in;
      in.x = at.x, in.y = at.y, in.down = down;
      in.deviceX = 211 + at.x * density, in.deviceY = 37 + at.y * density;
      rt.runFrame(in);
    };
    frame({300, 200}, true);
    frame({280, 190}, true);
    frame({260, 180}, true);
    EXPECT_EQ(region(p, 1).x, 40) << "density " << density;
    EXPECT_EQ(region(p, 1).y, 28) << "density " << density;
    EXPECT_EQ(region(p, 2).y, 28 + kCopyGap) << "density " << density;
    frame({260, 180}, false);
  }
}

TEST(Magnifier, ATouchFromTheHudPansByTheWholeDistanceAtItsFirstFrameOverThePictures) {
  Zoomed z;
  PlaySession& p = z.p;
  p.down({240, 660});
  p.move({200, 640});
  EXPECT_EQ(region(p, 1).x, 0) << "no pan below the pictures";
  p.move({200, 560});
  EXPECT_EQ(region(p, 1).x, 40);
  EXPECT_EQ(region(p, 1).y, 108);
  EXPECT_EQ(region(p, 2).y, 412);
  p.up();
}

TEST(Magnifier, TheBackKeySwitchesItOffAFrameLaterWithoutLeavingTheScreen) {
  Zoomed z;
  PlaySession& p = z.p;
  p.mark();
  p.back();
  EXPECT_EQ(p.gs().zoom, 1) << "the key's own frame";
  p.wait(1);
  EXPECT_EQ(p.gs().zoom, 0);
  EXPECT_EQ(p.gs().back, backmode::kNavigate);
  EXPECT_EQ(p.gs().play, playmode::kOpen);
  EXPECT_FALSE(p.view(1).visible);
  EXPECT_EQ(p.count("oView"), 0);
  EXPECT_EQ(p.count("oBarra"), 0);
  EXPECT_EQ(p.find("oLupa")->frame(), 0);
  EXPECT_EQ(p.field("oLupa", "tf"), 0);
  p.wait(5);
  EXPECT_TRUE(p.screens().empty());
  p.back();  // now it navigates
  EXPECT_EQ(p.screens(), Strings{"open rStart"});
}

TEST(Magnifier, TheBackKeyDoesNothingWhileAFindIsCounted) {
  Zoomed z;
  PlaySession& p = z.p;
  p.tap({440, 292});
  p.wait(1);  // the count-up starts
  ASSERT_EQ(p.gs().play, playmode::kCounting);
  p.mark();
  p.back();
  p.wait(2);
  EXPECT_EQ(p.gs().zoom, 1);
  EXPECT_EQ(p.gs().back, backmode::kMagnifier);
  EXPECT_TRUE(p.view(1).visible);
  EXPECT_TRUE(p.screens().empty());
}

TEST(Magnifier, TheButtonDoesNothingWhileTheBannerShows) {
  PlaySession p;
  p.open(1);
  p.wait(5);
  p.tap(kLupa);
  EXPECT_EQ(p.gs().zoom, 0);
  EXPECT_EQ(p.field("oLupa", "playable"), 0);
  p.waitBanner();
  EXPECT_EQ(p.field("oLupa", "playable"), 1);
}

TEST(Magnifier, SlidingOffTheButtonDisarmsIt) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  p.down(kLupa);
  EXPECT_EQ(p.field("oLupa", "go"), 1);
  p.move({kLupa.x + 60, kLupa.y});
  p.move(kLupa);
  p.up();
  EXPECT_EQ(p.gs().zoom, 0);
  EXPECT_EQ(p.field("oLupa", "go"), 0);
}

// The attempt's end hides the views and stops the panning; the button no longer works.
TEST(Magnifier, TheAttemptsEndHidesTheViews) {
  for (bool won : {false, true}) {
    GameSession::Setup setup;
    if (won) setup.saveIni = "[Datos]\nobjetos=" + gridWithFound(1, {1, 3, 4, 5}) + "\n";
    PlaySession p(setup);
    p.open(1, [&](GameState& g) {
      if (!won) oneMissLeft(g, 1);
    });
    p.waitBanner();
    p.tap(kLupa);
    p.tap(won ? Vec2{440, 292} : Vec2{200, 100});
    p.wait(2);
    EXPECT_FALSE(p.view(1).visible) << won;
    EXPECT_FALSE(p.view(2).visible) << won;
    EXPECT_EQ(p.count("oView"), 0) << won;
    EXPECT_EQ(p.field("oLupa", "zoom"), 0) << won;
    EXPECT_EQ(p.field("oLupa", "playable"), 0) << won;
    EXPECT_EQ(p.gs().zoom, 1) << "left as it was";
    EXPECT_EQ(p.count("oBarra"), 3) << won;
    p.tap(kLupa);
    EXPECT_FALSE(p.view(1).visible) << won;
  }
}

}  // namespace
}  // namespace ts::test
