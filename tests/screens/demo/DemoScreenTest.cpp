// The runtime's demo screen driven end to end through the binary: a tap
// switches its 2x view, the back key asks a question box.
#include <gtest/gtest.h>

#include "GameProcess.h"

namespace ts::test {
namespace {

// GoogleTest builds a new fixture for each test, so no test sees files left in the scratch folder
// by another.
class DemoScreen : public ::testing::Test {
 protected:
  Scratch scratch;
};

TEST_F(DemoScreen, TapSwitchesTheZoomViewWithTheButtonSound) {
  const auto run = runGame(scratch, "wait 5\ntap 240 400\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.state["screen"], "rDemo");
  EXPECT_TRUE(run.state["views"][1]["visible"]);
  EXPECT_EQ(run.state["views"][1]["port"], (nlohmann::json{0, 604, 480, 196}));
  const auto sounds = eventsOf(run.state, "sound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["op"], "play");
  EXPECT_EQ(sounds[0]["name"], "sound_button");
  EXPECT_EQ(sounds[0]["frame"], 7);  // released in the second frame of the tap
  int sprites = 0;
  // The comparison gives a bool, which adds 1 for a match and 0 otherwise.
  for (auto& i : run.state["instances"]) sprites += i["object"] == "oDemoSprite";
  EXPECT_EQ(sprites, 60);
}

TEST_F(DemoScreen, BackKeyAsksAndYesEndsTheGame) {
  const auto run = runGame(scratch, "wait 2\nanswer yes\nback\nwait 50\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(run.state["ended"]);
  // Two waited frames and one for the key make 3; had the game gone on, the wait of 50 would have
  // taken the count to 53.
  EXPECT_EQ(run.state["frame"], 3);  // the run stopped with the game
  const auto boxes = eventsOf(run.state, "box");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]["type"], "question");
  EXPECT_EQ(boxes[0]["answer"], "yes");
  EXPECT_EQ(eventsOf(run.state, "screen").back()["how"], "end");
}

TEST_F(DemoScreen, NoKeepsPlayingAndAMissingAnswerFailsTheRun) {
  auto run = runGame(scratch, "answer no\nback\nwait 5\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_FALSE(run.state["ended"]);
  EXPECT_EQ(eventsOf(run.state, "box")[0]["answer"], "no");

  // No answer is queued this time, so the question box cannot be resolved: the run exits with 2
  // and its error output quotes the question.
  run = runGame(scratch, "wait 1\nback\nwait 5\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.errors.find("Leave the demo?"), std::string::npos) << run.errors;
}

TEST_F(DemoScreen, ScreenshotShowsTheZoomedGreetings) {
  // Both pictures come from one run with only the tap between them. They are compared byte by
  // byte, which shows that the picture changed but not what it shows.
  const fs::path plain = scratch / "plain.png", zoomed = scratch / "zoomed.png";
  const auto run = runGame(scratch, "wait 3\nscreenshot " + plain.string() + "\ntap 240 300\nscreenshot " +
                                        zoomed.string() + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(slurp(plain), slurp(zoomed));
}

}  // namespace
}  // namespace ts::test
