// The path that matters most, through the game binary itself: a first start,
// the play button, a clean win of level 1 and the results, saved to disk.
#include <gtest/gtest.h>

#include <fstream>

#include "GameProcess.h"

namespace ts::test {
namespace {

TEST(PlayRun, AFirstCleanWinIsSavedWithItsStatistics) {
  Scratch scratch;
  // The tutorial seen already (its own tests show it on a first start).
  std::ofstream(scratch / "save.ini") << "[GLOBALES]\ntuto=0\n";
  // Level 1's five differences, alternating the copies.
  const std::string script =
      "until rStart\n"
      "tap 240 420\n"
      "until rPlay max 30\n"
      "wait 121\n"
      "tap 79 258\nwait 1\n"
      "tap 222 456\nwait 1\n"
      "tap 397 154\nwait 1\n"
      "tap 452 460\nwait 1\n"
      "tap 445 44\nwait 1\n"
      "wait 92\n";
  const GameRun run = runGame(scratch, script, "--storage " + scratch.dir().string());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto& s = run.state;
  ASSERT_TRUE(s.is_object());
  EXPECT_EQ(s["screen"], "rPlay");
  EXPECT_EQ(s["globals"]["up"], 1);
  EXPECT_EQ(s["globals"]["ok"], 5);
  EXPECT_EQ(s["globals"]["score"], 640);
  EXPECT_EQ(s["globals"]["level"], 2);
  EXPECT_EQ(s["nivel"][0], 2);
  EXPECT_EQ(s["grid"][0], (nlohmann::json{1, 1, 1, 1, 1, 5, 0, 0}));

  std::vector<std::string> names;
  for (auto& i : s["instances"]) names.push_back(i["object"]);
  for (const char* shown : {"oWin", "oNext", "oLevels", "oMenu", "oFondo"})
    EXPECT_NE(std::find(names.begin(), names.end(), shown), names.end()) << shown;

  std::vector<std::string> wins;
  for (auto& e : eventsOf(s, "analytics"))
    if (e["name"] == "Win") wins.push_back(e["label"]);
  EXPECT_EQ(wins, std::vector<std::string>{"1"});

  // saveAll has written the whole file a frame after the results.
  std::string ini = slurp(scratch / "save.ini");
  std::erase(ini, ' ');
  for (const char* line : {"\nmarcador=640\n", "\nup=1\n", "\nlevel=2\n", "\nok=5\n", "\n01=2\n"})
    EXPECT_NE(ini.find(line), std::string::npos) << line << " in\n" << ini.substr(0, 300);
}

// A first start through the binary: the tutorial, closed; then the magnifier
// dragged by the raw position, which headless runs give as the logical one.
TEST(PlayRun, AFirstStartShowsTheTutorialAndThenTheMagnifierPans) {
  Scratch scratch;
  const std::string script =
      "until rStart\n"
      "tap 240 420\n"
      "until rPlay max 30\n"
      "wait 2\n"
      "state " +
      (scratch / "tutorial.json").string() +
      "\n"
      "tap 240 86\n"
      "wait 122\n"
      "tap 120 706\n"
      "down 300 200\n"
      "wait 12\n"
      "move 260 170\n";
  const GameRun run = runGame(scratch, script, "--storage " + scratch.dir().string());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const nlohmann::json tutorial = nlohmann::json::parse(slurp(scratch / "tutorial.json"));
  EXPECT_EQ(tutorial["globals"]["play"], 99);
  EXPECT_EQ(tutorial["globals"]["back"], 2);
  const auto& s = run.state;
  EXPECT_EQ(s["globals"]["tuto"], 0);
  EXPECT_EQ(s["globals"]["zoom"], 1);
  EXPECT_EQ(s["pointer"]["deviceX"], 260);
  EXPECT_EQ(s["pointer"]["deviceY"], 170);
  EXPECT_EQ(s["views"][1]["region"], (nlohmann::json{40, 38, 240, 148}));
  EXPECT_EQ(s["views"][2]["region"], (nlohmann::json{40, 342, 240, 148}));
  EXPECT_EQ(s["globals"]["play"], 0) << "held past the guard";
  std::string ini = slurp(scratch / "save.ini");
  std::erase(ini, ' ');
  for (const char* line : {"\ntuto=0\n", "\nfirstzoom=0\n"}) EXPECT_NE(ini.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace ts::test
