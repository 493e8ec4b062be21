// The first start through the game binary itself, as a player's first run.
#include <gtest/gtest.h>

#include "GameProcess.h"

namespace ts::test {
namespace {

TEST(StartupProcess, FirstRunWithoutASaveFileOpensTheStartScreen) {
  Scratch scratch;
  // The script writes the state after one frame to this file, so a single run shows both the
  // splash and, in its final state, the start screen.
  const std::string splash = (scratch / "splash.json").string();
  const auto run =
      runGame(scratch, "wait 1\nstate " + splash + "\nuntil rStart\n", "--storage " + scratch.dir().string());
  // Stops here on a failed run, before its state is read.
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(nlohmann::json::parse(slurp(scratch / "splash.json"))["screen"], "splash");
  EXPECT_EQ(run.state["frame"], 120);
  EXPECT_EQ(run.state["screen"], "rStart");
  const auto analytics = eventsOf(run.state, "analytics");
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0]["name"], "Idioma");
  EXPECT_EQ(analytics[0]["label"], "0");
  EXPECT_EQ(run.state["globals"]["tuto"], 1);
  EXPECT_EQ(run.state["globals"]["level"], 1);
  EXPECT_TRUE(eventsOf(run.state, "save").empty());
  EXPECT_FALSE(fs::exists(scratch / "save.ini"));
}

TEST(StartupProcess, AFrenchDeviceGetsTheFrenchPlayButton) {
  Scratch scratch;
  const auto run = runGame(scratch, "until rStart\n", "--lang fr");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.state["globals"]["idioma"], 6);
  // Stays -1 when there is no play button, so a missing button fails the check below as well.
  int frame = -1;
  for (auto& i : run.state["instances"])
    if (i["object"] == "oPlay") frame = i["frame"];
  // The same number as the language index, because the button has one image frame for each
  // language.
  EXPECT_EQ(frame, 6);
}

}  // namespace
}  // namespace ts::test
