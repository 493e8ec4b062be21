// The tutorial: shown on the first play of a fresh game over the level, with
// taps closed; closed by its button or the back key for good; replayed by the
// in-play help without being stored.
#include <gtest/gtest.h>

#include "play/HudLayout.h"
#include "tests/play/session/PlaySession.h"

namespace ts::test {
namespace {

using Strings = std::vector<std::string>;

constexpr Vec2 kClose{240, 86};
constexpr Vec2 kPlayButton{240, 420};  // the start screen's

// A fresh game (no save file), its play button tapped: the tutorial is up.
struct FirstPlay {
  explicit FirstPlay(GameSession::Setup setup = {}) : g(setup) {
    g.run("until rStart\ntap 240 420\nuntil rPlay max 30\nwait 1");
  }
  GameSession g;
  Instance* find(const char* object) { return g.rt().find(object); }
  int count(const char* object) { return g.rt().count(object); }
  void tap(Vec2 p) { g.run("tap " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y))); }
};

using Points = std::vector<std::pair<double, double>>;
Points where(Runtime& rt, const char* object) {
  Points out;
  for (Instance* i : rt.all(object)) out.push_back({i->x, i->y});
  return out;
}

TEST(Tutorial, ShowsOverTheLevelOnTheFirstPlayOfAFreshGame) {
  FirstPlay f;
  Runtime& rt = f.g.rt();
  EXPECT_EQ(f.g.gs().play, playmode::kTutorial);
  EXPECT_EQ(f.g.gs().back, backmode::kEndTutorial);
  EXPECT_EQ(where(rt, "oPlay2"), (Points{{240, 86}}));
  EXPECT_EQ(where(rt, "oTuto"), (Points{{0, 0}}));
  EXPECT_EQ(where(rt, "oHand"), (Points{{62, 428}, {390, 428}}));
  EXPECT_EQ(where(rt, "oTutoHint"), (Points{{173, 181}, {173, 308}}));
  EXPECT_EQ(where(rt, "oFondo"), (Points{{0, 0}}));
  EXPECT_EQ(f.count("oShowLevel"), 0);
  EXPECT_EQ(f.count("oTrans"), 0);
  for (const auto& s : f.g.sounds()) EXPECT_EQ(s.find("sound_background"), std::string::npos) << s;
  EXPECT_EQ(f.count("oTrue1") + f.count("oTrue11"), 2) << "the level's spots are placed as always";
  // The two buttons it explains stand in front of its ground.
  Instance* ground = f.find("oFondo");
  for (const char* b : {"oLupa", "oHint"}) {
    EXPECT_EQ(f.find(b)->depth, -4) << b;
    EXPECT_LT(f.find(b)->depth, ground->depth) << b;
  }
  EXPECT_EQ(f.find("oPlay2")->frame(), 0);
}

TEST(Tutorial, ItsCloseButtonShowsTheLanguage) {
  for (auto [lang, frame] : {std::pair{"es", 1}, std::pair{"fr", 6}, std::pair{"ja", 8}}) {
    GameSession::Setup setup;
    setup.lang = lang;
    FirstPlay f(setup);
    EXPECT_EQ(f.find("oPlay2")->frame(), frame) << lang;
  }
}

TEST(Tutorial, TheMarkBlinksAndTheHandsTap) {
  FirstPlay f;
  // Frames counted from the one the tutorial was made in; FirstPlay has run one.
  int elapsed = 1;
  auto at = [&](int frame) {
    f.g.run("wait " + std::to_string(frame - elapsed));
    elapsed = frame;
    return std::pair{f.count("oTutoZoom"), f.find("oHand")->frame()};
  };
  EXPECT_EQ(at(29), (std::pair{0, 0}));
  EXPECT_EQ(at(30), (std::pair{1, 1}));
  EXPECT_EQ(at(39), (std::pair{1, 1}));
  EXPECT_EQ(at(40), (std::pair{0, 0}));
  EXPECT_EQ(at(69), (std::pair{0, 0}));
  EXPECT_EQ(at(70), (std::pair{1, 1}));
  ASSERT_EQ(f.count("oTutoZoom"), 1);
  EXPECT_EQ(f.find("oTutoZoom")->x, 253);
  EXPECT_EQ(f.find("oTutoZoom")->y, 167);
}

// Nothing of the level answers while it shows; the hands stay.
TEST(Tutorial, TapsOnTheLevelAndItsButtonsDoNothing) {
  FirstPlay f;
  f.g.mark();
  for (Vec2 p : {Vec2{79, 258}, Vec2{100, 200}, kLupa, kHint, kOptions, Vec2{421, 640}}) f.tap(p);
  f.g.run("wait 10");
  EXPECT_EQ(f.count("o0"), 0);
  EXPECT_EQ(f.count("oX"), 0);
  EXPECT_EQ(f.g.gs().lives, 3);
  EXPECT_EQ(f.g.gs().zoom, 0);
  EXPECT_EQ(f.g.gs().help, 3);
  EXPECT_EQ(f.count("oSound"), 0);
  EXPECT_TRUE(f.g.events("box").empty());
  EXPECT_EQ(f.count("oHand"), 2);
  EXPECT_EQ(f.g.gs().play, playmode::kTutorial);
  EXPECT_TRUE(f.g.saves().empty());
}

TEST(Tutorial, EveryReleaseAnywhereMakesTheCloseButtonPulseTwice) {
  FirstPlay f;
  Instance* close = f.find("oPlay2");
  f.tap({100, 200});
  EXPECT_EQ(close->xscale, 1) << "it starts a frame after the release";
  std::vector<double> scales;
  for (int i = 0; i < 9; ++i) {
    if (i == 2)
      f.tap({300, 500});  // a release during the pulse starts no other
    else
      f.g.run("wait 1");
    scales.push_back(std::round(close->xscale * 100) / 100);
  }
  // The tap takes two frames; its release lands in the pulse's third.
  EXPECT_EQ(scales, (std::vector<double>{1.06, 1.12, 1.0, 1.06, 1.12, 1.06, 1, 1, 1}));
}

TEST(Tutorial, ClosedByItsButtonForGood) {
  FirstPlay f;
  f.g.mark();
  f.tap(kClose);
  EXPECT_TRUE(f.g.screens().empty()) << "a frame after the release";
  f.g.run("wait 1");
  EXPECT_EQ(f.g.screens(), Strings{"restart rPlay"});
  EXPECT_EQ(f.g.saves(), (std::vector<Strings>{{"tuto"}}));
  EXPECT_EQ(f.g.sounds().front(), "play sound_button");
  EXPECT_EQ(f.g.gs().tuto, 0);
  EXPECT_EQ(f.count("oTuto"), 0);
  EXPECT_EQ(f.count("oShowLevel"), 1) << "the level opens normally";
  EXPECT_EQ(f.g.gs().back, backmode::kNavigate);
  f.g.run("wait 121");
  EXPECT_EQ(f.g.gs().play, playmode::kOpen);
  // Not shown again, also after the game starts again.
  f.g.rt().restartGame();
  f.g.run("until rStart\ntap 240 420\nuntil rPlay max 30\nwait 1");
  EXPECT_EQ(f.count("oTuto"), 0);
  EXPECT_EQ(f.count("oShowLevel"), 1);
}

TEST(Tutorial, ClosedByTheBackKeyForGood) {
  FirstPlay f;
  f.g.mark();
  f.g.run("back");
  EXPECT_EQ(f.g.screens(), Strings{"restart rPlay"});
  EXPECT_EQ(f.g.saves(), (std::vector<Strings>{{"tuto"}}));
  EXPECT_EQ(f.count("oShowLevel"), 1);
  EXPECT_EQ(f.count("oTuto"), 0);
  EXPECT_EQ(f.g.gs().back, backmode::kNavigate);
  EXPECT_NE(f.g.saveText().find("tuto"), std::string::npos);
}

TEST(Tutorial, APressThatSlidesOffTheCloseButtonDoesNotClose) {
  FirstPlay f;
  f.g.run("down 240 86\nmove 240 300\nup\nwait 5");
  EXPECT_EQ(f.count("oTuto"), 1);
  EXPECT_EQ(f.g.gs().tuto, 1);
}

}  // namespace
}  // namespace ts::test
