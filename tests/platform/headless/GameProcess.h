// Runs the game binary headless with a script, the way reviewers and bug
// reports do, and reads back what it wrote.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace ts::test {

namespace fs = std::filesystem;

struct GameRun {
  int exitCode = -1;
  std::string errors;    // what the game wrote to stderr
  nlohmann::json state;  // --state, when it was written
};

// A scratch folder under the test's temporary directory, removed with the object.
class Scratch {
 public:
  Scratch() {
    std::string tmpl = (fs::temp_directory_path() / "twinsight-test-XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path operator/(const std::string& name) const { return dir_ / name; }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs `twinsight --headless <args> --script - --state <scratch>/end.json`
// with `script` on standard input.
inline GameRun runGame(const Scratch& scratch, const std::string& script, const std::string& args = "") {
  const fs::path end = scratch / "end.json", err = scratch / "stderr.txt";
  std::error_code ec;
  fs::remove(end, ec);
  const std::string cmd = std::string(TS_BINARY) + " --headless --data " + TS_DATA_DIR + " " + args +
                          " --script - --state " + end.string() + " 2>" + err.string();
  GameRun run;
  FILE* p = popen(cmd.c_str(), "w");
  if (!p) return run;
  std::fputs(script.c_str(), p);
  const int status = pclose(p);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.errors = slurp(err);
  if (fs::exists(end)) run.state = nlohmann::json::parse(slurp(end), nullptr, false);
  return run;
}

// The events of one kind, in order.
inline std::vector<nlohmann::json> eventsOf(const nlohmann::json& state, const std::string& kind) {
  std::vector<nlohmann::json> out;
  for (auto& e : state["events"])
    if (e["kind"] == kind) out.push_back(e);
  return out;
}

}  // namespace ts::test
