// The golden runs: each NAME.script in this folder runs through the game
// binary (from a fresh storage folder, seeded with NAME.save.ini when there is
// one) and its whole normalised end state must equal NAME.expected.json.
// With TS_GOLDEN_RECORD=1 in the environment the run writes that file instead
// (scripts/record-golden.sh).
#include <gtest/gtest.h>

#include <cstdlib>

#include "GameProcess.h"
#include "GoldenLog.h"

namespace ts::test {
namespace {

const fs::path kFolder = fs::path(TS_SOURCE_DIR) / "tests" / "golden";

bool recording() {
  const char* v = std::getenv("TS_GOLDEN_RECORD");
  return v && std::string(v) == "1";
}

class GoldenRun : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenRun, EndsAsRecorded) {
  const std::string name = GetParam();
  const fs::path script = kFolder / (name + ".script"), save = kFolder / (name + ".save.ini"),
                 expectedFile = kFolder / (name + ".expected.json");
  ASSERT_TRUE(fs::exists(script)) << script;
  Scratch scratch;
  if (fs::exists(save)) fs::copy_file(save, scratch / "save.ini");
  const GameRun run = runGame(scratch, slurp(script), "--storage " + scratch.dir().string());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_TRUE(run.state.is_object()) << "no state written";
  const nlohmann::json actual =
      golden::normalised(run.state, {.storage = scratch.dir().string(), .data = fs::path(TS_DATA_DIR).string()});

  if (recording()) {
    std::ofstream(expectedFile) << golden::layout(actual);
    GTEST_SKIP() << "recorded " << expectedFile;
  }
  ASSERT_TRUE(fs::exists(expectedFile)) << expectedFile << " is missing: scripts/record-golden.sh writes it";
  const nlohmann::json expected = nlohmann::json::parse(slurp(expectedFile), nullptr, false);
  ASSERT_FALSE(expected.is_discarded()) << expectedFile << " is not JSON";
  const std::string diff = golden::difference(expected, actual);
  EXPECT_TRUE(diff.empty()) << name << " no longer ends as recorded (if the change is intended, run "
                            << "scripts/record-golden.sh and review the diff of " << expectedFile.filename().string()
                            << "):\n"
                            << diff;
}

INSTANTIATE_TEST_SUITE_P(Runs, GoldenRun,
                         ::testing::Values("first_start", "won_level", "lost_level_retry", "level_paging",
                                           "options_wipe"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace ts::test
