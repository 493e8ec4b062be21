/*
 * Drives the real game binary with scripts on standard input and checks what it leaves behind:
 * exit code, error text, state files and a screenshot. The frame number in the state is the main
 * yardstick, since it shows how many frames each command took. A state command in mid-script
 * captures a moment, while runGame() returns the state at the end of the run. Tests that need
 * other arguments or a pipe that stays open start the binary themselves.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameProcess.h"

namespace ts::test {
namespace {

// Each test gets its own folder. Several runs may share it within a test, because runGame()
// removes the old end.json before it starts.
class Automation : public ::testing::Test {
 protected:
  Scratch scratch;
};

TEST_F(Automation, WaitAdvancesFramesAndStateIsWrittenMidRun) {
  const fs::path mid = scratch / "mid.json";
  // Writing the state takes no frame and the text after # is ignored, so the run ends at 5 + 3 =
  // 8.
  const auto run = runGame(scratch, "wait 5\nstate " + mid.string() + "\nwait 3 # a comment\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto midState = nlohmann::json::parse(slurp(mid));
  EXPECT_EQ(midState["frame"], 5);
  EXPECT_EQ(run.state["frame"], 8);
  for (const char* key : {"screen", "globals", "instances", "views", "scheduled", "events"})
    EXPECT_TRUE(run.state.contains(key)) << key;
  EXPECT_EQ(run.state["views"].size(), 8u);
}

// Traced by frame: down and move give 2, up makes 3, and tap takes two, a press and a release,
// which gives 5. The answer and back commands together add one more, for 6 at the end.
TEST_F(Automation, PointerCommandsEachAdvanceOneFrame) {
  const fs::path a = scratch / "a.json", b = scratch / "b.json";
  const auto run = runGame(scratch, "down 10 20\nmove 30 40\nstate " + a.string() + "\nup\ntap 5 5\nstate " +
                                        b.string() + "\nanswer no\nback\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto sa = nlohmann::json::parse(slurp(a)), sb = nlohmann::json::parse(slurp(b));
  EXPECT_EQ(sa["frame"], 2);
  EXPECT_EQ(sa["pointer"]["down"], true);
  EXPECT_EQ(sa["pointer"]["x"], 30);
  EXPECT_EQ(sa["pointer"]["y"], 40);
  EXPECT_EQ(sb["frame"], 5);
  EXPECT_EQ(sb["pointer"]["down"], false);
  EXPECT_EQ(run.state["frame"], 6);
}

// Script errors exit with 2 and name the line, counted from 1. Messages are matched as substrings,
// so some cases give only the part that matters.
TEST_F(Automation, FailingCommandsExitWithTheirLine) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"wait 1\nfly 3\n", "script line 2: unknown command 'fly'"},
      {"tap 1\n", "script line 1: tap takes X Y"},
      {"wait -3\n", "script line 1"},
      {"until rNowhere max 10\n", "script line 1: screen rNowhere not reached in 10 frames"},
      {"answer maybe\n", "answer takes yes or no"},
      {"network sideways\n", "expected on or off"},
      {"open rNowhere\n", "script line 1: open takes the name of a screen"},
  };
  for (const Case& c : cases) {
    const auto run = runGame(scratch, c.script);
    EXPECT_EQ(run.exitCode, 2) << c.script;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.script << " gave: " << run.errors;
  }
  // `until` gave up after exactly its frames.
  EXPECT_EQ(runGame(scratch, "until rNowhere max 10\n").state["frame"], 10);
}

// Does not use runGame(), as the run must end at its arguments. std::system returns a wait status,
// from which WEXITSTATUS takes the exit code.
TEST_F(Automation, BadCommandLineIsRefused) {
  const std::string cmd = std::string(TS_BINARY) + " --headless --seed banana 2>/dev/null";
  EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 2);
}

TEST_F(Automation, ScreenshotIsA480By800Png) {
  const fs::path shot = scratch / "shot.png";
  const auto run = runGame(scratch, "wait 3\nscreenshot " + shot.string() + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string png = slurp(shot);
  // The size check comes first because the bytes up to index 23 are read below. In a PNG the
  // letters follow one leading byte, and width and height are big-endian numbers at offsets 16 and
  // 20.
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // Each char is cast to uint8_t first: where char is signed, a byte above 127 would otherwise
  // spread its sign over the higher bits.
  auto be32 = [&](size_t at) {
    return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
           (uint32_t(uint8_t(png[at + 2])) << 8) | uint8_t(png[at + 3]);
  };
  EXPECT_EQ(be32(16), 480u);
  EXPECT_EQ(be32(20), 800u);
}

TEST_F(Automation, SameCommandLineSameRun) {
  // Whatever the screens do with taps, time and the random source, a run is
  // repeatable to the last event.
  const std::string script = "wait 150\ntap 240 420\nwait 40\ntap 100 200\ntap 300 500\nwait 200\n";
  const auto first = runGame(scratch, script, "--seed 7");
  const auto second = runGame(scratch, script, "--seed 7");
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  EXPECT_EQ(first.state.dump(), second.state.dump());
}

TEST_F(Automation, FramesOptionRunsAfterTheScript) {
  const auto run = runGame(scratch, "wait 2\n", "--frames 7");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.state["frame"], 9);
}

// Opens the pipe itself because runGame() sends the whole script and closes the pipe before
// anything can be read back.
TEST_F(Automation, StandardInputIsReadLineByLineAsItArrives) {
  const fs::path first = scratch / "first.json", second = scratch / "second.json";
  const std::string cmd = std::string(TS_BINARY) + " --headless --data " + TS_DATA_DIR + " --script -";
  FILE* p = popen(cmd.c_str(), "w");
  ASSERT_NE(p, nullptr);
  std::fprintf(p, "wait 3\nstate %s\n", first.c_str());
  // Without the flush the lines could stay in this process's buffer, and the loop below would wait
  // its full 200 * 25 ms = 5 seconds for nothing.
  std::fflush(p);
  // The state is there before the game reads the next line.
  for (int i = 0; i < 200 && !fs::exists(first); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  ASSERT_TRUE(fs::exists(first));
  EXPECT_EQ(nlohmann::json::parse(slurp(first))["frame"], 3);
  // quit must end the run with 0 before the last wait. pclose waits for the process to finish, so
  // second.json is complete when it is read.
  std::fprintf(p, "wait 2\nstate %s\nquit\nwait 100\n", second.c_str());
  EXPECT_EQ(pclose(p), 0);
  EXPECT_EQ(nlohmann::json::parse(slurp(second))["frame"], 5);
}

}  // namespace
}  // namespace ts::test
