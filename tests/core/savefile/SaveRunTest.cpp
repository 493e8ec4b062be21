// Damaged save files and cut-short runs, through the game binary: what the
// player would see (the state) and what is left on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "GameProcess.h"

namespace ts::test {
namespace {

// Script pieces are joined by plain concatenation, so each one has to end with its own newline or
// its last command would run into the next piece. This one goes from the start screen into the
// level, and whatever follows it acts on the level.
const std::string kToLevel = "until rStart\ntap 240 420\nuntil rPlay max 400\nwait 121\n";
// Level 1's five differences, alternating the copies.
const std::string kWinLevel1 =
    "tap 79 258\nwait 1\ntap 222 456\nwait 1\ntap 397 154\nwait 1\ntap 452 460\nwait 1\ntap 445 44\n";
// A tap away from all five points of kWinLevel1. Cases repeat this piece to make several misses in
// a row.
const std::string kMiss = "tap 30 150\nwait 1\n";

// Makes an ini text searchable by whole lines. Spaces go, so "up = 1" becomes "up=1", and the
// newline put in front lets a key on the very first line match a search such as "\nup=1\n", which
// in turn does not match "up=10".
std::string compact(std::string text) {
  std::erase(text, ' ');
  return "\n" + text;
}

// The grid text with level 1's column given, every other cell 0.
std::string gridWithLevel1(const std::string& column) {
  // `column` must hold exactly eight numbers, separated by commas. The loop then adds cells 8 to
  // 2399, which makes the 300 x 8 = 2400 cells that the header announces.
  std::string out = "G1:300x8:" + column;
  for (int i = 8; i < 2400; ++i) out += ",0";
  return out;
}

// Runs the binary on `script` and, once it has written `marker` (the script's
// last line asks for it), sends SIGTERM while it waits for more input.
GameRun runThenTerminate(const Scratch& scratch, const std::string& script, const std::string& args) {
  const fs::path end = scratch / "end.json", pidFile = scratch / "pid", marker = scratch / "marker.json";
  // The shell writes its own pid and then `exec` replaces it with the game under that same pid, so
  // the signal reaches the game and not a shell around it. The error output is thrown away, so
  // `errors` is not filled on this path.
  const std::string cmd = "echo $$ > " + pidFile.string() + "; exec " + TS_BINARY + " --headless --data " +
                          TS_DATA_DIR + " " + args + " --script - --state " + end.string() + " 2>/dev/null";
  GameRun run;
  FILE* p = popen(cmd.c_str(), "w");
  if (!p) return run;
  // The pipe stays open after the script, so the game is not at the end of its input when the
  // signal comes. Without the flush the script could sit in the stdio buffer and the marker would
  // not appear.
  std::fputs((script + "state " + marker.string() + "\n").c_str(), p);
  std::fflush(p);
  // Polls 1000 times with 10 ms between looks, about ten seconds at the least, and goes on to the
  // signal even if the marker did not come.
  for (int i = 0; i < 1000 && !fs::exists(marker); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const pid_t pid = std::stoi(slurp(pidFile));
  kill(pid, SIGTERM);
  // Closes the pipe and waits for the process to end. A process killed by the signal itself gives
  // -1, so an exit code of 0 means that the game caught SIGTERM and left in the normal way.
  const int status = pclose(p);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // With exceptions off, a broken state file gives a discarded JSON value instead of a throw.
  if (fs::exists(end)) run.state = nlohmann::json::parse(slurp(end), nullptr, false);
  return run;
}

struct CutCase {
  const char* name;
  std::string ending;  // after the fifth find
  // True sends SIGTERM while the input is still open; false runs the script to its end through
  // runGame.
  bool terminate;
};
// Found by gtest through the argument's namespace; without it a failing case would be shown as raw
// bytes.
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class CutShort : public ::testing::TestWithParam<CutCase> {};

// A win is credited even when the run ends before its results panel: the
// level is complete at the next start and the play button passes it by.
TEST_P(CutShort, AfterAWinTheLevelStaysComplete) {
  Scratch scratch;
  std::ofstream(scratch / "save.ini") << "[GLOBALES]\ntuto=0\n";  // the tutorial seen
  const std::string args = "--storage " + scratch.dir().string();
  const std::string script = kToLevel + kWinLevel1 + GetParam().ending;
  const GameRun first = GetParam().terminate ? runThenTerminate(scratch, script, args) : runGame(scratch, script, args);
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  const std::string ini = compact(slurp(scratch / "save.ini"));
  for (const char* line : {"\n01=2\n", "\nup=1\n", "\nok=5\n", "\nmarcador=640\n"})
    EXPECT_NE(ini.find(line), std::string::npos) << line << " in " << ini.substr(0, 200);

  // Same storage folder, so this run starts from the save the first one left. In the state, levels
  // count from 0: nivel[0] is the level saved under "01".
  const GameRun second = runGame(scratch, "until rStart\ntap 240 420\nuntil rPlay max 30\n", args);
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  EXPECT_EQ(second.state["nivel"][0], 2);
  EXPECT_EQ(second.state["globals"]["up"], 1);
  EXPECT_EQ(second.state["globals"]["level"], 2);
  EXPECT_EQ(second.state["globals"]["score"], 640);
}

INSTANTIATE_TEST_SUITE_P(Ways, CutShort,
                         ::testing::Values(CutCase{"EndOfScript", "wait 2\n", false},
                                           CutCase{"Quit", "wait 1\nquit\n", false},
                                           CutCase{"Sigterm", "wait 2\n", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// `make` plants the save before the game starts, `script` plays on it, and `check` sees both the
// final state and the folder.
struct DamagedRun {
  const char* name;
  std::function<void(const Scratch&)> make;
  std::string script;
  std::function<void(const nlohmann::json& state, const Scratch&)> check;
};
void PrintTo(const DamagedRun& c, std::ostream* os) { *os << c.name; }

class DamagedSaveRun : public ::testing::TestWithParam<DamagedRun> {};

TEST_P(DamagedSaveRun, PlaysAndSavesSoundly) {
  Scratch scratch;
  GetParam().make(scratch);
  const GameRun run = runGame(scratch, GetParam().script, "--storage " + scratch.dir().string());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // The checks look values up by key, which needs an object, so a missing or unreadable state
  // stops here.
  ASSERT_TRUE(run.state.is_object());
  GetParam().check(run.state, scratch);
}

// The damaged file, from a player who has seen the tutorial (`tuto` 0), so
// that the script's taps reach the level.
void writeSave(const Scratch& s, std::string text) {
  // The header with its newline is 11 characters, so the insertion lands on the line right after
  // it. A text without that section, such as "[Datos]\n...", gets the whole section put in front.
  const auto globals = text.find("[GLOBALES]\n");
  if (globals == std::string::npos)
    text = "[GLOBALES]\ntuto=0\n" + text;
  else
    text.insert(globals + 11, "tuto=0\n");
  std::ofstream(s / "save.ini") << text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaveRun,
    ::testing::Values(
        DamagedRun{"CountersAtIntMax",
                   [](const Scratch& s) {
                     writeSave(s,
                               "[GLOBALES]\nmarcador=2147483647\nno=2147483647\nlose=2147483647\n"
                               "review=2147483647\nhint=2147483647\n");
                   },
                   kToLevel + kMiss + kMiss + kMiss + "wait 100\n",
                   [](const nlohmann::json& st, const Scratch& s) {
                     // 2147483647 is cut to the top of each field's range at load, and the three
                     // misses must not push a counter past it. The score's top, 192000, is 300
                     // times the 640 that a win of level 1 gives in CutShort.
                     const auto& g = st["globals"];
                     EXPECT_EQ(g["no"], 1000000000);
                     EXPECT_EQ(g["lose"], 1000000000);
                     EXPECT_EQ(g["score"], 192000);
                     EXPECT_EQ(g["hint"], 900);
                     const std::string ini = compact(slurp(s / "save.ini"));
                     EXPECT_NE(ini.find("\nno=1000000000\n"), std::string::npos) << ini.substr(0, 200);
                     EXPECT_NE(ini.find("\nmarcador=192000\n"), std::string::npos);
                   }},
        DamagedRun{
            "FiveFoundButOpen",
            [](const Scratch& s) { writeSave(s, "[Datos]\nobjetos=" + gridWithLevel1("1,1,1,1,1,5,0,0") + "\n"); },
            "until rStart\ntap 240 420\nuntil rPlay max 30\n",
            [](const nlohmann::json& st, const Scratch&) {
              EXPECT_EQ(st["nivel"][0], 2);
              // The uncredited win is counted during the load, and the play button then goes on to
              // level 2.
              EXPECT_EQ(st["globals"]["up"], 1);
              EXPECT_EQ(st["globals"]["level"], 2);
            }},
        DamagedRun{
            "FlagsWithoutTheirCount",
            [](const Scratch& s) { writeSave(s, "[Datos]\nobjetos=" + gridWithLevel1("1,1,1,1,1,0,0,0") + "\n"); },
            "until rStart\ntap 240 420\nuntil rPlay max 30\n",
            [](const nlohmann::json& st, const Scratch&) {
              EXPECT_EQ(st["nivel"][0], 2);
              // The count saved as 0 is rebuilt from the five flags.
              EXPECT_EQ(st["grid"][0][5], 5);
              EXPECT_EQ(st["globals"]["level"], 2) << "not a level with no spots left";
            }},
        DamagedRun{
            "NegativeMissCount",
            [](const Scratch& s) { writeSave(s, "[Datos]\nobjetos=" + gridWithLevel1("0,0,0,0,0,0,-100,-5") + "\n"); },
            kToLevel,
            [](const nlohmann::json& st, const Scratch&) {
              EXPECT_EQ(st["globals"]["level"], 1);
              EXPECT_EQ(st["globals"]["lives"], 3);
              // The saved -100 and -5 both load as 0, so the level opens with its three lives.
              EXPECT_EQ(st["grid"][0], (nlohmann::json{0, 0, 0, 0, 0, 0, 0, 0}));
            }},
        DamagedRun{"UnterminatedSection",
                   [](const Scratch& s) { writeSave(s, "[GLOBALES]\nlevel=3\n[Datos\nmarcador=880\nup=2\n"); },
                   kToLevel + kMiss,
                   [](const nlohmann::json& st, const Scratch& s) {
                     EXPECT_EQ(st["globals"]["level"], 3);
                     // The keys below the broken "[Datos" line still belong to "GLOBALES", so the
                     // score is read.
                     EXPECT_EQ(st["globals"]["score"], 880);
                     const std::string ini = slurp(s / "save.ini");
                     EXPECT_EQ(ini.find("[Datos\n"), std::string::npos) << ini.substr(0, 200);
                     EXPECT_NE(compact(ini).find("\nmarcador=880\n"), std::string::npos);
                   }},
        // A fresh start, so the tutorial shows: the back key ends it and saves.
        DamagedRun{"NotAFile", [](const Scratch& s) { fs::create_directory(s / "save.ini"); },
                   kToLevel + "back\nwait 2\n",
                   [](const nlohmann::json& st, const Scratch& s) {
                     EXPECT_EQ(eventsOf(st, "box").size(), 1u);
                     EXPECT_TRUE(fs::is_directory(s / "save.ini.unreadable-1"));
                     EXPECT_TRUE(fs::is_regular_file(s / "save.ini"));
                   }},
        DamagedRun{
            "OverTheSizeCap",
            [](const Scratch& s) { writeSave(s, "[GLOBALES]\nlevel=267\n" + std::string(5u << 20, ';') + "\n"); },
            kToLevel + kMiss,
            [](const nlohmann::json& st, const Scratch& s) {
              const auto boxes = eventsOf(st, "box");
              ASSERT_EQ(boxes.size(), 1u);
              EXPECT_EQ(boxes[0]["type"], "message");
              EXPECT_EQ(st["globals"]["level"], 1);
              // 28 characters are the three lines of 11, 7 and 10, with the tuto line added by
              // writeSave. They show that the old file was moved with its content, while the run
              // itself began at level 1 and not 267.
              EXPECT_EQ(slurp(s / "save.ini.unreadable-1").substr(0, 28), "[GLOBALES]\ntuto=0\nlevel=267\n");
            }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ts::test
