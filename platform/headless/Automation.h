// The script runner of headless runs: one command a line drives the frames and
// the input, and writes screenshots and the state (docs/automation.md).
#pragma once
#include <filesystem>
#include <functional>
#include <istream>
#include <string>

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

 private:
  bool frame();
  bool fail(const std::string& message);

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
