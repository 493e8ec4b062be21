// What a script names as its output is replaced only when it is a regular file
// or a new path; numbers that do not fit are errors, never a run that does
// not end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>

#include "GameProcess.h"

namespace ts::test {
namespace {

// victim.txt is the file that planted links point to. A command that wrote through a link would
// change its text, so the tests compare it with "keep me" after each run.
class OutputHardening : public ::testing::Test {
 protected:
  Scratch scratch;
  fs::path victim() const { return scratch / "victim.txt"; }
  void SetUp() override { std::ofstream(victim()) << "keep me"; }
};

// make plants something at the target path, or beside it, before the game runs. accepted tells
// whether the command should then write its output or fail.
struct TargetCase {
  const char* name;
  const char* command;  // "state" or "screenshot"
  std::function<void(const fs::path& target, const fs::path& victim)> make;
  bool accepted;
};

// Whatever a refused target was, it still is afterwards.
std::string kindOf(const fs::path& p) {
  // lstat looks at the path itself. stat would follow a link and report the victim's kind, so a
  // link replaced by a regular file would go unnoticed.
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return "none";
  if (S_ISLNK(st.st_mode)) return "link";
  if (S_ISFIFO(st.st_mode)) return "fifo";
  if (S_ISCHR(st.st_mode)) return "chardev";
  if (S_ISDIR(st.st_mode)) return "dir";
  return S_ISREG(st.st_mode) ? "file" : "other";
}

// Plants each kind of target, has the game write to it and checks both the target and the victim.
// In the part-link case the target is new and only its .part neighbour is a link, so the command
// succeeds and the victim must still keep its text.
TEST_F(OutputHardening, OnlyARegularFileOrANewPathIsReplaced) {
  auto link = [](const fs::path& t, const fs::path& v) { fs::create_symlink(v, t); };
  // ASSERT_EQ may return early, which works here because the lambda returns void. A failure leaves
  // only the lambda, and the case itself still runs.
  auto fifo = [](const fs::path& t, const fs::path&) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); };
  auto dir = [](const fs::path& t, const fs::path&) { fs::create_directory(t); };
  auto file = [](const fs::path& t, const fs::path&) { std::ofstream(t) << "old"; };
  auto none = [](const fs::path&, const fs::path&) {};
  // A leftover temporary name that points elsewhere is not written through.
  auto partLink = [](const fs::path& t, const fs::path& v) { fs::create_symlink(v, t.string() + ".part"); };
  std::vector<TargetCase> cases = {
      {"link", "state", link, false},      {"link", "screenshot", link, false},    {"fifo", "state", fifo, false},
      {"fifo", "screenshot", fifo, false}, {"dir", "state", dir, false},           {"dir", "screenshot", dir, false},
      {"file", "state", file, true},       {"file", "screenshot", file, true},     {"new", "state", none, true},
      {"new", "screenshot", none, true},   {"part-link", "state", partLink, true},
  };
  // Making a device node normally needs root, so these two cases are added only then.
  if (::geteuid() == 0) {
    auto device = [](const fs::path& t, const fs::path&) {
      ASSERT_EQ(::mknod(t.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);  // a second /dev/null
    };
    cases.push_back({"device", "state", device, false});
    cases.push_back({"device", "screenshot", device, false});
  }
  int n = 0;
  for (const TargetCase& c : cases) {
    const std::string label = std::string(c.command) + " to " + c.name;
    // A fresh name per case, out0, out1 and so on, keeps what one case leaves behind from
    // affecting the next. The planted link is out10.part, which the search for ".part-" at the end
    // does not match.
    const fs::path target = scratch / ("out" + std::to_string(n++));
    c.make(target, victim());
    const std::string before = kindOf(target);
    const auto run = runGame(scratch, "wait 1\n" + std::string(c.command) + " " + target.string() + "\nwait 1\n");
    EXPECT_EQ(slurp(victim()), "keep me") << label;
    if (c.accepted) {
      EXPECT_EQ(run.exitCode, 0) << label << ": " << run.errors;
      EXPECT_EQ(kindOf(target), "file") << label;
      const std::string text = slurp(target);
      if (std::string(c.command) == "state")
        EXPECT_EQ(nlohmann::json::parse(text, nullptr, false)["frame"], 1) << label;
      else
        EXPECT_EQ(text.substr(1, 3), "PNG") << label;
    } else {
      EXPECT_EQ(run.exitCode, 2) << label;
      EXPECT_NE(run.errors.find("script line 2: " + target.string() + " is not a regular file"), std::string::npos)
          << label << " gave: " << run.errors;
      EXPECT_EQ(kindOf(target), before) << label;
      EXPECT_EQ(run.state["frame"], 1) << label << ": the run stops at the failed command";
    }
  }
  // No temporary file is left beside the targets.
  for (const auto& e : fs::directory_iterator(scratch.dir()))
    EXPECT_EQ(e.path().filename().string().find(".part-"), std::string::npos) << e.path();
}

// A missing parent folder is a different failure from a refused target and has its own message,
// but it also exits with 2 and names the line.
TEST_F(OutputHardening, AScreenshotThatCannotBeWrittenFailsTheCommand) {
  const fs::path shot = scratch / "no-such-folder" / "shot.png";
  const auto run = runGame(scratch, "wait 1\nscreenshot " + shot.string() + "\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.errors.find("script line 2: cannot write " + shot.string()), std::string::npos) << run.errors;
}

// The values sit just past different limits. 18446744073709551617 is 2^64 + 1, which would wrap to
// 1 in 64 bits, and 2147483648 is one more than a 32-bit int holds. 1e999 is too large for a
// double, while nan and inf are spellings that the standard number parsers accept. +5 would fit,
// but the sign is refused.
TEST_F(OutputHardening, NumbersThatDoNotFitAreErrors) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"wait 99999999999999999999\n", "script line 1: wait takes a frame count"},
      {"wait 18446744073709551617\n", "script line 1: wait takes a frame count"},
      {"until rNowhere max 99999999999999999999\n", "script line 1: until takes SCREEN [max N]"},
      {"settle max 2147483648\n", "script line 1: settle takes [max MS]"},
      {"wait +5\n", "script line 1: wait takes a frame count"},
      {"tap 1e999 5\n", "script line 1: tap takes X Y"},
      {"tap nan 5\n", "script line 1: tap takes X Y"},
      {"move 5 inf\n", "script line 1: move takes X Y"},
  };
  for (const Case& c : cases) {
    const auto run = runGame(scratch, c.script);
    EXPECT_EQ(run.exitCode, 2) << c.script;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.script << " gave: " << run.errors;
    // The state is still written after the error, and frame 0 shows that the command was refused
    // before it ran a single frame.
    EXPECT_EQ(run.state["frame"], 0) << c.script;
  }
}

}  // namespace
}  // namespace ts::test
