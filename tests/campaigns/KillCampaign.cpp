// Crash-safe saves, proved by killing: the headless game plays a random mix of
// finds, misses, wins, retries and level select, and is killed with SIGKILL at
// a random moment, again and again on the same storage folder. After each kill
//   - save.ini is whole: every line a section or a key=value line, and the
//     game reads it back (no damaged copy is made of it);
//   - the game restarts from it onto the start screen, in a state that keeps
//     every invariant of the progress;
//   - no completion is lost: every level complete before, or with all five
//     differences found in the file, is complete after the restart.
//
//   kill_campaign --binary build/twinsight --data build/data [--kills N] [--seed S]
//
// Prints one line per failure and a closing "N passed, M failed" line.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Config {
  std::string binary, data;
  int kills = 1000;
  uint64_t seed = 1;
};

struct Spot {
  int x, y;
};
using Table = std::vector<std::vector<Spot>>;  // [level][0..9]: five top spots, then five bottom

Table readTable(const fs::path& file) {
  Table t(302);
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    int level = 0;
    if (!(ls >> level) || level < 1 || level > 300) continue;
    std::vector<Spot> top, bottom;
    for (int d = 0; d < 5; ++d) {
      Spot a{}, b{};
      ls >> a.x >> a.y >> b.x >> b.y;
      top.push_back(a);
      bottom.push_back(b);
    }
    top.insert(top.end(), bottom.begin(), bottom.end());
    t[level] = top;
  }
  return t;
}

// The game as a child process reading its script from a pipe, line by line.
class Child {
 public:
  Child(const Config& c, const fs::path& storage) {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[0], 0);
      close(fds[1]);
      const int devnull = ::open("/dev/null", O_WRONLY);
      dup2(devnull, 1);
      dup2(devnull, 2);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      execl(c.binary.c_str(), c.binary.c_str(), "--headless", "--storage", storage.c_str(), "--data", c.data.c_str(),
            "--script", "-", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[0]);
    in_ = fds[1];
  }
  ~Child() {
    if (in_ >= 0) close(in_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool send(const std::string& line) {
    const std::string l = line + "\n";
    return write(in_, l.data(), l.size()) == static_cast<ssize_t>(l.size());
  }
  // Whether the game is still running (it ends itself on a failed command).
  bool running() {
    if (pid_ <= 0) return false;
    if (waitpid(pid_, nullptr, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
  }
  void killNow() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // Ends the script and waits for the game to finish it.
  int finish() {
    close(in_);
    in_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
};

// The state the game writes for `state FILE`, once it is there (written aside and renamed).
std::optional<json> readStateWhenReady(const fs::path& file, int waitMs, Child& game) {
  for (int i = 0; i < waitMs && game.running(); ++i) {
    std::ifstream in(file);
    if (in) {
      try {
        return json::parse(in);
      } catch (...) {
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::nullopt;
}

// save.ini, checked line by line: sections and key=value lines only.
bool fileIsWhole(const fs::path& save, std::string& why) {
  std::ifstream in(save);
  if (!in) return true;  // no save yet: the first kill came before the first write
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (line.empty()) continue;
    const bool section = line.front() == '[' && line.back() == ']';
    if (!section && line.find('=') == std::string::npos) {
      why = "line " + std::to_string(n) + " is neither a section nor a key: " + line.substr(0, 60);
      return false;
    }
  }
  return true;
}

// The levels that must be complete: marked so, or with all five found in the grid.
std::vector<bool> earnedIn(const fs::path& save) {
  std::vector<bool> done(301, false);
  std::ifstream in(save);
  std::string line;
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == "objetos") {
      // "G1:300x8:" then the cells column by column; row 5 is the found count.
      const auto colon = value.find(':', 3);
      std::string cells = value.substr(colon == std::string::npos ? value.size() : colon + 1);
      if (!cells.empty() && cells.front() == '"') cells = cells.substr(1, cells.size() - 2);
      std::istringstream cs(cells);
      std::string cell;
      for (int i = 0; std::getline(cs, cell, ','); ++i)
        if (i % 8 == 5 && i / 8 < 300 && cell == "5") done[i / 8 + 1] = true;
    } else if (key.size() <= 3 && !key.empty() && key.find_first_not_of("0123456789") == std::string::npos) {
      const int level = std::atoi(key.c_str());
      if (level >= 1 && level <= 300 && value == "2") done[level] = true;
    }
  }
  return done;
}

class Campaign {
 public:
  explicit Campaign(const Config& c)
      : c_(c), table_(readTable(fs::path(c.data) / "levels" / "table.txt")), rng_(c.seed) {
    // In memory where possible: every save syncs to disk, and a kill after a
    // disk's sync is no different from one after a memory folder's.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string tmpl = (base / "twinsight-kills-XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
    storage_ = dir_ / "storage";
    fs::create_directories(storage_);
  }
  ~Campaign() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  int run() {
    int passed = 0, failed = 0;
    for (int k = 1; k <= c_.kills; ++k) {
      std::string why;
      if (killOnce(k, why)) {
        ++passed;
      } else {
        ++failed;
        std::printf("kill %d: %s\n", k, why.c_str());
      }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // One random action: mostly finds and misses on the play screen.
  std::string action(int level) {
    const int p = pick(100);
    if (p < 45 && level >= 1 && level <= 300 && !table_[level].empty()) {
      const Spot s = table_[level][static_cast<size_t>(pick(10))];
      return "tap " + std::to_string(s.x) + " " + std::to_string(s.y);
    }
    if (p < 60) return "tap " + std::to_string(pick(480)) + " " + std::to_string(8 + pick(600));
    if (p < 72) return "tap 240 335";  // Next or Retry on the results panel
    if (p < 76) return "tap 240 415";  // Levels
    if (p < 79) return "tap 240 495";  // Menu
    if (p < 85) return "tap 240 420";  // Play on the start screen
    if (p < 90)
      return "tap " + std::to_string(70 + 190 * pick(2) + 75) + " " + std::to_string(170 + 120 * pick(4) + 46);
    if (p < 91) return "answer yes";  // a replay of a completed level, or the exit
    if (p < 93) return "back";
    return "wait " + std::to_string(1 + pick(100));
  }

  bool killOnce(int k, std::string& why) {
    const fs::path stateFile = dir_ / ("state-" + std::to_string(k) + ".json");
    {
      Child game(c_, storage_);
      for (int i = 0; i < 50; ++i) game.send("answer no");  // most questions are declined
      game.send("until rStart");
      game.send("state " + stateFile.string());
      auto state = readStateWhenReady(stateFile, 5000, game);
      if (!state) {
        why = "the game did not reach the start screen from its save";
        return false;
      }
      if (!checkRestart(*state, why)) return false;
      int level = (*state)["globals"]["level"].get<int>();
      const int actions = 1 + pick(200);
      for (int a = 0; a < actions; ++a) {
        if (!game.send(action(level))) break;
        if (a % 25 == 24) {
          const fs::path probe = dir_ / "probe.json";
          std::error_code ec;
          fs::remove(probe, ec);
          game.send("state " + probe.string());
          if (auto s = readStateWhenReady(probe, 2000, game)) level = (*s)["globals"]["level"].get<int>();
        }
      }
      std::this_thread::sleep_for(std::chrono::microseconds(pick(20000)));
      game.killNow();
    }
    const fs::path save = storage_ / "save.ini";
    if (!fileIsWhole(save, why)) return false;
    earned_ = earnedIn(save);
    return true;
  }

  // The restart after the last kill: read back whole, every earned level complete.
  bool checkRestart(const json& state, std::string& why) {
    for (const auto& e : fs::directory_iterator(storage_))
      if (e.path().filename().string().find("damaged") != std::string::npos) {
        why = "the save was not readable after a kill: " + e.path().filename().string();
        return false;
      }
    const auto& nivel = state["nivel"];
    for (int level = 1; level <= 300; ++level)
      if (earned_[level] && nivel[level - 1] != 2) {
        why = "level " + std::to_string(level) + " was earned before the kill but is open after it";
        return false;
      }
    const auto& grid = state["grid"];
    for (int level = 1; level <= 300; ++level) {
      const auto& col = grid[level - 1];
      int flags = 0;
      for (int d = 0; d < 5; ++d) flags += col[d].get<int>();
      const int found = col[5], misses = col[6];
      const bool open = nivel[level - 1] == 1;
      if (found < 0 || found > 5 || misses < 0 || misses > 3 || (open && found != flags) || (!open && found != 5)) {
        why = "level " + std::to_string(level) + " restarted with an impossible grid column " + col.dump();
        return false;
      }
    }
    return true;
  }

  Config c_;
  Table table_;
  std::mt19937_64 rng_;
  fs::path dir_, storage_;
  std::vector<bool> earned_ = std::vector<bool>(301, false);
};

}  // namespace

int main(int argc, char** argv) {
  Config c;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--binary")
      c.binary = v;
    else if (a == "--data")
      c.data = v;
    else if (a == "--kills")
      c.kills = std::max(1, std::atoi(v.c_str()));
    else if (a == "--seed")
      c.seed = std::strtoull(v.c_str(), nullptr, 10);
  }
  if (c.binary.empty() || c.data.empty()) {
    std::fprintf(stderr, "usage: kill_campaign --binary BIN --data DIR [--kills N] [--seed S]\n");
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);  // a write to a killed game fails instead
  return Campaign(c).run();
}
