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
#include "engine/Runtime.h"
#include "engine/gfx/Renderer.h"
#include "game/GameSetup.h"
#include "platform/common/Host.h"
#include "platform/headless/Automation.h"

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
    host_ = std::make_unique<Host>(o, Audio::Output::Silent);
    auto dialogs = std::make_unique<ScriptedDialogs>(&host_->log);
    dialogs_ = dialogs.get();
    host_->setDialogs(std::move(dialogs));
    host_->device->setDisplaySize(kScreenW, kScreenH);
    rt_ = std::make_unique<Runtime>(host_->services());
    registerGame(*rt_);
    if (!sdl) {
      target_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
      sdl = ownSdl_ = SDL_CreateSoftwareRenderer(target_);
    }
    renderer_ = std::make_unique<Renderer>(sdl, host_->assets);
    automation_ = std::make_unique<Automation>(*rt_, *host_, *dialogs_, [this](const std::filesystem::path& f) {
      render();
      return renderer_->saveScreen(f);
    });
    rt_->start();
  }
  ~BenchGame() {
    automation_.reset();
    renderer_.reset();
    rt_.reset();
    if (ownSdl_) SDL_DestroyRenderer(ownSdl_);
    if (target_) SDL_FreeSurface(target_);
    host_.reset();
    std::error_code ec;
    std::filesystem::remove_all(storage_, ec);
  }

  // Runs script lines (separated by newlines); false when one fails.
  bool run(const std::string& script) {
    size_t start = 0;
    while (start <= script.size()) {
      const size_t end = script.find('\n', start);
      const std::string line = script.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!automation_->command(line) && automation_->failed()) {
        std::fprintf(stderr, "bench script failed: %s\n", line.c_str());
        return false;
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return true;
  }
  void render() {
    renderer_->render(rt_->drawList(), rt_->views(), rt_->room().width, rt_->room().height, rt_->room().background);
  }

  Runtime& rt() { return *rt_; }
  GameState& gs() { return ts::gs(*rt_); }
  ScriptedDialogs& dialogs() { return *dialogs_; }
  Host& host() { return *host_; }
  Renderer& renderer() { return *renderer_; }

 private:
  std::filesystem::path storage_;
  std::unique_ptr<Host> host_;
  ScriptedDialogs* dialogs_ = nullptr;
  std::unique_ptr<Runtime> rt_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* ownSdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Automation> automation_;
};

// The first level opens with its tutorial: "Let's go!" closes it.
inline constexpr const char* kFirstPlay = "until rStart\ntap 240 420\nuntil rPlay max 30\nwait 30\ntap 240 82\n";
// From the start screen to level 1 in play, taps open, two differences found.
inline const std::string kToPlay = std::string(kFirstPlay) + "wait 121\ntap 79 258\nwait 1\ntap 222 456\nwait 60";

}  // namespace ts::bench
