// The options a newcomer tries first: --help and --version answer and end
// without starting a game; a wrong option still ends with the usage and 2.
#include <gtest/gtest.h>

#include "GameProcess.h"

namespace ts::test {
namespace {

struct Answer {
  int exitCode = -1;
  std::string out;
};

Answer ask(const Scratch& scratch, const std::string& args) {
  // --state names a file: a run that started would write it.
  const std::string cmd = std::string(TS_BINARY) + " " + args + " --state " + (scratch / "end.json").string() + " 2>" +
                          (scratch / "stderr.txt").string();
  Answer a;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return a;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) a.out.append(buf, n);
  const int status = pclose(p);
  a.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return a;
}

struct Case {
  const char* args;
  int exitCode;
  const char* says;       // on standard output
  const char* errorSays;  // on standard error
};

TEST(CommandLine, HelpAndVersionAnswerWithoutPlaying) {
  const std::string version = std::string("twinsight ") + TS_VERSION + "\n";
  const Case cases[] = {
      {"--help", 0, "usage: twinsight", ""},
      {"-h", 0, "usage: twinsight", ""},
      {"--headless --help", 0, "usage: twinsight", ""},
      {"--version", 0, version.c_str(), ""},
      {"--headless --version", 0, version.c_str(), ""},
      {"--helpme", 2, "", "unknown option --helpme"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Scratch scratch;
    const Answer a = ask(scratch, c.args);
    EXPECT_EQ(a.exitCode, c.exitCode);
    EXPECT_NE(a.out.find(c.says), std::string::npos) << a.out;
    EXPECT_NE(slurp(scratch / "stderr.txt").find(c.errorSays), std::string::npos);
    EXPECT_FALSE(fs::exists(scratch / "end.json")) << "a game was started";
  }
}

TEST(CommandLine, HelpSaysWhereSavesAndLogsLive) {
  Scratch scratch;
  const Answer a = ask(scratch, "--help");
  for (const char* word : {"save.ini", "analytics.jsonl", "~/.local/share/Twinsight/Twinsight/", "--storage"})
    EXPECT_NE(a.out.find(word), std::string::npos) << word;
  EXPECT_EQ(a.out, ask(scratch, "-h").out);
}

}  // namespace
}  // namespace ts::test
