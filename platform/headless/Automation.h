// The script runner of headless runs: one command a line drives the frames and
// the input, and writes screenshots and the state (docs/automation.md).
#pragma once
#include <filesystem>
#include <functional>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"

namespace ts {

class Runtime;
class Host;
class ScriptedDialogs;

class Automation {
 public:
  // `screenshot` renders the last frame and writes it as a PNG.
  using Screenshot = std::function<bool(const std::filesystem::path&)>;
  Automation(Runtime& rt, Host& host, ScriptedDialogs& dialogs, Screenshot screenshot);

  // Runs commands until the stream ends, `quit`, or the game ends. With
  // `interactive` the stream is read line by line as it arrives. Returns the
  // process exit code: 0, or 2 after a failing command (message on stderr).
  int run(std::istream& in);
  // Advances frames with the current input; false when the run must stop.
  bool frames(long n);
  bool writeState(const std::filesystem::path& file);
  // Runs one script line; false when it failed or the run must stop.
  bool command(const std::string& line);
  bool failed() const { return failed_; }

  // A command's words after its name, parsed by the command's own `parse`.
  struct Args {
    std::vector<std::string> words;
    double x = 0, y = 0;
    long count = 0;
    bool on = false;
  };
  // One line of the command table (Automation.cpp): `parse` checks the words
  // and fills Args, or the command fails with `usage`; `run` then acts.
  struct Command {
    std::string_view name;
    std::string_view usage;
    bool (*parse)(std::span<const std::string> words, Args& args);
    bool (Automation::*run)(const Args& args);
  };
  static std::span<const Command> commands();

 private:
  bool frame();
  bool fail(const std::string& message);
  void moveTo(double x, double y);
  // "" once FILE holds the state, else why not.
  std::string saveState(const std::filesystem::path& file);

  bool runWait(const Args& a);
  bool runUntil(const Args& a);
  bool runOpen(const Args& a);
  bool runDown(const Args& a);
  bool runMove(const Args& a);
  bool runUp(const Args& a);
  bool runTap(const Args& a);
  bool runBack(const Args& a);
  bool runAnswer(const Args& a);
  bool runNetwork(const Args& a);
  bool runAds(const Args& a);
  bool runSocial(const Args& a);
  bool runSettle(const Args& a);
  bool runScreenshot(const Args& a);
  bool runState(const Args& a);
  bool runQuit(const Args& a);

  Runtime& rt_;
  Host& host_;
  ScriptedDialogs& dialogs_;
  Screenshot screenshot_;
  InputFrame input_;
  int line_ = 0;
  bool quit_ = false;
  bool failed_ = false;
};

}  // namespace ts
