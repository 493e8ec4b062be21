// Texts that are not UTF-8 (a settings file of binary garbage, a path or a key
// with a stray byte, a script's reward name) reach the event log as valid
// text, so the state dump never fails on them and the run ends as usual.
#include <gtest/gtest.h>

#include <functional>

#include "GameProcess.h"

namespace ts::test {
namespace {

struct BrokenTextCase {
  const char* name;
  std::function<std::string(const Scratch&)> args;  // the command line, made in the scratch folder
  std::string script;
  std::string logged;  // a log line holds this, the bad bytes as '?'
};
void PrintTo(const BrokenTextCase& c, std::ostream* os) { *os << c.name; }

std::string configFile(const Scratch& s, const std::string& name, const std::string& text) {
  std::ofstream(s / name, std::ios::binary) << text;
  return "--config '" + (s / name).string() + "'";
}

class BrokenText : public ::testing::TestWithParam<BrokenTextCase> {};

TEST_P(BrokenText, IsLoggedAsValidTextAndTheStateIsWritten) {
  Scratch scratch;
  const GameRun run = runGame(scratch, GetParam().script + "\nwait 2\n", GetParam().args(scratch));
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_TRUE(run.state.is_object()) << "the state was written";
  bool found = false;
  for (const auto& e : eventsOf(run.state, "log"))
    found = found || e.value("text", std::string()).find(GetParam().logged) != std::string::npos;
  EXPECT_TRUE(found) << GetParam().logged;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenText,
    ::testing::Values(
        BrokenTextCase{"deploy_file_of_garbage",
                       [](const Scratch& s) { return configFile(s, "deploy.ini", "\xff\xfe\x80\xc3=\xc0\xaf\n"); },
                       "wait 1", "unknown key '\?\?\?\?'"},
        BrokenTextCase{"config_path", [](const Scratch& s) { return configFile(s, "caf\xff.ini", "bogus = 1\n"); },
                       "wait 1", "caf?.ini"},
        BrokenTextCase{"deploy_key", [](const Scratch& s) { return configFile(s, "deploy.ini", "game\xffname = x\n"); },
                       "wait 1", "unknown key 'game?name'"},
        BrokenTextCase{"social_reward_name", [](const Scratch&) { return std::string(); }, "wait 1\nsocial 101 \xff 5",
                       "awarded 5 ?"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ts::test
