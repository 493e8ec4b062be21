// The start screen and its play button, whose action looks for the first
// level not yet complete from the current one on, one level a frame.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameState.h"
#include "tests/support/GameSession.h"

namespace ts::test {
namespace {

using nlohmann::json;

// A save file whose progress grid marks `complete` levels with all five
// differences found. The grid's text form holds level after level, eight
// cells each.
std::string saveWith(const std::set<int>& complete, const std::string& globals) {
  std::string grid = "G1:300x8:";
  for (int lvl = 1; lvl <= 300; ++lvl) {
    const bool done = complete.count(lvl) != 0;
    for (int r = 0; r < 8; ++r) {
      const int cell = done && r < 5 ? 1 : done && r == 5 ? 5 : 0;
      grid += std::to_string(cell) + (lvl == 300 && r == 7 ? "" : ",");
    }
  }
  return "[GLOBALES]\n" + globals + "[Datos]\nobjetos=" + grid + "\n";
}

std::set<int> levelsFromTo(int first, int last) {
  std::set<int> out;
  for (int i = first; i <= last; ++i) out.insert(i);
  return out;
}

// The frame of the release of a tap on the play button, once rStart shows.
constexpr int kRelease = 122;

TEST(StartScreen, ShowsTheGroundTheTitleAndThePlayButton) {
  GameSession g;
  g.run("until rStart");
  const json s = g.state();
  std::map<std::string, json> byName;
  for (auto& i : s["instances"]) byName[i["object"]] = i;
  ASSERT_TRUE(byName.count("oPlay"));
  EXPECT_EQ(byName["oPlay"]["sprite"], "sPlay9");
  EXPECT_EQ(byName["oPlay"]["x"], 240);
  EXPECT_EQ(byName["oPlay"]["y"], 420);
  bool title = false, ground = false;
  for (auto& [name, i] : byName) {
    title = title || (i["sprite"] == "sCartel" && i["frame"] == 0 && i["x"] == 0 && i["y"] == 0);
    ground = ground || i["sprite"] == "sBgStart";
  }
  EXPECT_TRUE(title);
  EXPECT_TRUE(ground);
}

struct ChoiceCase {
  const char* name;
  std::set<int> complete;
  std::string globals;
  int framesAfterTheButton;  // 0: the button's action opens the screen itself
  const char* screen;
  int level;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class PlayButtonChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PlayButtonChoice, OpensTheFirstLevelNotComplete) {
  const ChoiceCase& c = GetParam();
  GameSession::Setup setup;
  setup.saveIni = saveWith(c.complete, c.globals);
  GameSession g(setup);
  g.run("until rStart\ntap 240 420");
  ASSERT_EQ(g.state()["frame"], kRelease);
  g.run(std::string("until ") + c.screen + " max 400");
  const auto screens = g.events("screen");
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens[1]["to"], c.screen);
  // The button's action runs five frames after the release.
  EXPECT_EQ(screens[1]["frame"], kRelease + 5 + c.framesAfterTheButton);
  EXPECT_EQ(g.state()["globals"]["level"], c.level);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, PlayButtonChoice,
    ::testing::Values(ChoiceCase{"FirstRun", {}, "", 0, "rPlay", 1},
                      ChoiceCase{"SkipsComplete", {3, 4, 5}, "level=3\n", 3, "rPlay", 6},
                      ChoiceCase{"StartsAtTheCurrentLevel", {1, 2}, "level=40\n", 0, "rPlay", 40},
                      ChoiceCase{"WrapsAfterTheLast", {299, 300, 1}, "level=299\n", 3, "rPlay", 2},
                      ChoiceCase{"PastTheLastStartsAtOne", {}, "level=301\n", 0, "rPlay", 1},
                      ChoiceCase{"EveryDifferenceFound", levelsFromTo(1, 300), "ok=1500\nlevel=7\n", 0, "rMore", 7},
                      // A save written part-way: all complete but ok behind. One round, then the other games.
                      ChoiceCase{"OneFullRound", levelsFromTo(1, 300), "ok=1499\nlevel=7\n", 299, "rMore", 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartScreen, TheChoiceMovesOnOneLevelAFrame) {
  GameSession::Setup setup;
  setup.saveIni = saveWith({10, 11}, "level=10\n");
  GameSession g(setup);
  g.run("until rStart\ntap 240 420\nwait 4");
  EXPECT_EQ(g.state()["globals"]["level"], 10);
  for (int expected : {11, 12}) {
    g.run("wait 1");
    EXPECT_EQ(g.state()["screen"], "rStart");
    EXPECT_EQ(g.state()["globals"]["level"], expected);
  }
  g.run("wait 1");
  EXPECT_EQ(g.state()["screen"], "rPlay");
  EXPECT_EQ(g.state()["globals"]["level"], 12);
}

// A search cut short by a screen change leaves no count behind: the next one
// gets its own full round.
TEST(StartScreen, ASecondSearchCountsItsOwnRound) {
  std::set<int> complete = levelsFromTo(1, 300);
  complete.erase(150);
  GameSession::Setup setup;
  setup.saveIni = saveWith(complete, "level=151\n");
  GameSession g(setup);
  g.run("until rStart\ntap 240 420\nwait 105");
  ASSERT_EQ(g.state()["screen"], "rStart");
  g.rt().gotoRoom("rStart");  // as the back key of a later screen would
  g.run("wait 1");
  g.gs().level = 151;
  // From 151 round to 150 is 299 complete levels: one short of a full round.
  g.run("tap 240 420\nuntil rPlay max 400");
  EXPECT_EQ(g.state()["globals"]["level"], 150);
}

}  // namespace
}  // namespace ts::test
