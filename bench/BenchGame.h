// The whole game in the benchmark's process, as the headless binary runs it
// (fresh storage folder, English, Android, network off), driven by the
// automation interface's script commands.
#pragma once
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/GameState.h"
#include "game/GameSetup.h"
#include "platform/headless/HeadlessGame.h"

namespace ts::bench {

class BenchGame {
 public:
  // `sdl` draws the frames (null: a software renderer on a 480 x 800 image).
  explicit BenchGame(SDL_Renderer* sdl = nullptr) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "twinsight-bench-XXXXXX").string();
    if (char* made = mkdtemp(tmpl.data())) storage_ = made;
    Options o;
    o.headless = true;
    o.storage = storage_.string();
    o.data = TS_DATA_DIR;
    game_ = std::make_unique<HeadlessGame>(o, registerGame, nullptr, sdl);
    game_->start();
  }
  ~BenchGame() {
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(storage_, ec);
  }

  // Runs script lines (separated by newlines); false when one fails.
  bool run(const std::string& script) {
    size_t start = 0;
    while (start <= script.size()) {
      const size_t end = script.find('\n', start);
      const std::string line = script.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!game_->automation().command(line) && game_->automation().failed()) {
        std::fprintf(stderr, "bench script failed: %s\n", line.c_str());
        return false;
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return true;
  }
  void render() { game_->render(); }

  Runtime& rt() { return game_->rt(); }
  GameState& gs() { return ts::gs(game_->rt()); }
  ScriptedDialogs& dialogs() { return game_->dialogs(); }
  Host& host() { return game_->host(); }
  Renderer& renderer() { return game_->renderer(); }

 private:
  std::filesystem::path storage_;
  std::unique_ptr<HeadlessGame> game_;
};

// The first level opens with its tutorial: "Let's go!" closes it.
inline constexpr const char* kFirstPlay = "until rStart\ntap 240 420\nuntil rPlay max 30\nwait 30\ntap 240 82\n";
// From the start screen to level 1 in play, taps open, two differences found.
inline const std::string kToPlay = std::string(kFirstPlay) + "wait 121\ntap 79 258\nwait 1\ntap 222 456\nwait 60";

}  // namespace ts::bench
