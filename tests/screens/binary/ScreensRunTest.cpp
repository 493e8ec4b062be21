// The two ways out that touch the disk, through the game binary itself:
// leaving the game from the start screen, and wiping all progress.
#include <gtest/gtest.h>

#include "GameProcess.h"

namespace ts::test {
namespace {

TEST(ScreensRun, TheBackKeyLeavesTheGameAfterTheExitEvent) {
  Scratch scratch;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the binary starts and reads it.
  std::ofstream(scratch / "save.ini") << "[GLOBALES]\nlevel=12\n";
  // The answer is queued ahead of the back key because the question box takes its answer from the
  // queue when it opens.
  const GameRun run =
      runGame(scratch, "until rStart\nanswer yes\nback\nwait 5\n", "--storage " + scratch.dir().string());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.state["ended"], true);
  const auto screens = eventsOf(run.state, "screen");
  ASSERT_FALSE(screens.empty());
  EXPECT_EQ(screens.back()["how"], "end");
  const auto sent = eventsOf(run.state, "analytics");
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back()["name"], "Exit");
  EXPECT_EQ(sent.back()["label"], "12");
  EXPECT_LE(sent.back()["frame"], screens.back()["frame"]);
  const std::string log = slurp(scratch / "analytics.jsonl");
  EXPECT_NE(log.find("Exit"), std::string::npos) << log;
}

TEST(ScreensRun, TheWipeDeletesTheSaveAndStartsAfresh) {
  Scratch scratch;
  // The level, up and tuto lines all differ from the values expected after the wipe, so a save
  // that survived would fail the checks below.
  std::ofstream(scratch / "save.ini") << "[GLOBALES]\nlevel=40\nmarcador=3000\nup=30\ntuto=0\n01=2\n";
  // Waiting for the splash shows that the game really restarted; a wipe that merely went back to
  // the start screen would stop the script there.
  const std::string script =
      "until rStart\n"
      "tap 185 560\n"  // options
      "until rOption max 10\n"
      "answer yes\n"
      "tap 240 580\n"  // the wipe
      "until splash max 10\n"
      "until rStart\n";
  const GameRun run = runGame(scratch, script, "--storage " + scratch.dir().string());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto& g = run.state["globals"];
  EXPECT_EQ(g["level"], 1);
  EXPECT_EQ(g["score"], 0);
  EXPECT_EQ(g["up"], 0);
  EXPECT_EQ(g["tuto"], 1);
  EXPECT_EQ(run.state["nivel"][0], 1);
  const std::string ini = slurp(scratch / "save.ini");
  EXPECT_EQ(ini.find("3000"), std::string::npos) << ini;
}

}  // namespace
}  // namespace ts::test
