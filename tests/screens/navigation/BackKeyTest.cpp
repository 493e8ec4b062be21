// The device back key on each screen, by the back-key mode.
#include <gtest/gtest.h>

#include "core/GameState.h"
#include "tests/screens/MenuSession.h"

namespace ts::test {
namespace {

struct KeyCase {
  const char* name;
  const char* screen;
  int mode;
  std::vector<std::string> screens;  // the screen changes it makes
  std::vector<std::string> sounds;
  int backAfter;
  int questions = 0;  // exit questions asked (answered no)
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class BackKeyMode : public ::testing::TestWithParam<KeyCase> {};

TEST_P(BackKeyMode, DoesWhatTheModeSays) {
  const KeyCase& c = GetParam();
  MenuSession m;
  if (m.screen() != c.screen) m.open(c.screen);
  m.gs().back = c.mode;
  m.mark();
  for (int i = 0; i < c.questions; ++i) m.answer(false);
  m.back();
  EXPECT_EQ(m.screens(), c.screens);
  EXPECT_EQ(m.sounds(), c.sounds);
  EXPECT_EQ(m.events("box").size(), static_cast<size_t>(c.questions));
  EXPECT_EQ(m.gs().back, c.backAfter);
}

const std::vector<std::string> kHome{"open rStart"};
const std::vector<std::string> kNone{};

INSTANTIATE_TEST_SUITE_P(
    Modes, BackKeyMode,
    ::testing::Values(KeyCase{"LevelsHome", "rLevel", 0, kHome, {}, 0},
                      KeyCase{"OptionsHome", "rOption", 0, kHome, {}, 0},
                      KeyCase{"StatsHome", "rStat", 0, kHome, {}, 0}, KeyCase{"MoreHome", "rMore", 0, kHome, {}, 0},
                      KeyCase{"PlayHomeWithoutMusic", "rPlay", 0, kHome, {"stop sound_background"}, 0},
                      KeyCase{"StartAsksToExit", "rStart", 0, kNone, {}, 0, 1},
                      // The options overlay, left through its menu button: the key navigates again.
                      KeyCase{"OverlayLeftOnLevels", "rLevel", 1, kHome, {}, 0},
                      KeyCase{"OverlayLeftOnStart", "rStart", 1, kNone, {}, 0, 1},
                      // On the play screen the key closes the overlay, silently.
                      KeyCase{"OverlayOnPlay", "rPlay", 1, kNone, {}, 0},
                      KeyCase{"MagnifierOnPlay", "rPlay", 30, kNone, {}, 30},
                      KeyCase{"ResultsPendingOnPlay", "rPlay", 99, kNone, {}, 99},
                      KeyCase{"ResultsPendingOnStats", "rStat", 99, kNone, {}, 99}),
    [](const auto& info) { return std::string(info.param.name); });

// Mode 2: the tutorial ends, is saved as seen and the play screen starts again.
TEST(BackKey, EndsTheTutorialForGood) {
  MenuSession m;
  m.gs().level = 4;
  m.open("rPlay");
  m.gs().back = 2;
  ASSERT_EQ(m.gs().tuto, 1);
  m.mark();
  m.back();
  EXPECT_EQ(m.screens(), std::vector<std::string>{"restart rPlay"});
  EXPECT_EQ(m.saves(), std::vector<std::vector<std::string>>{{"tuto"}});
  EXPECT_EQ(m.gs().tuto, 0);
  EXPECT_EQ(m.gs().back, 0);
  EXPECT_EQ(m.gs().level, 4);
  // Not shown again at the next start of the game.
  m.g.rt().restartGame();
  m.g.run("until rStart");
  EXPECT_EQ(m.gs().tuto, 0);
}

TEST(BackKey, DoesNothingOnTheSplash) {
  GameSession g;
  g.run("back\nwait 5");
  EXPECT_EQ(g.state()["screen"], "splash");
  EXPECT_TRUE(g.events("screen").empty());
  EXPECT_TRUE(g.events("box").empty());
  g.run("until rStart max 200");
}

// Between the end of an attempt and its results the key waits; once the
// panel is up it goes home.
TEST(BackKey, WaitsForTheResultsPanel) {
  GameSession::Setup setup;
  setup.saveIni = saveFile("level=1\ntuto=0\n", gridWith(1, 0, 2));  // one life left
  MenuSession m(setup);
  m.open("rPlay");
  m.wait(121);      // the level banner
  m.tap(100, 200);  // the last life
  ASSERT_EQ(m.gs().back, 99);
  m.mark();
  m.back();
  EXPECT_TRUE(m.screens().empty());
  m.wait(100);
  ASSERT_GE(m.all("oRetry").size(), 1u);
  m.back();
  EXPECT_EQ(m.screens(), std::vector<std::string>{"open rStart"});
}

}  // namespace
}  // namespace ts::test
