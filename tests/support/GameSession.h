// The whole game in the test's own process, run as the headless binary runs
// it: the same services, the same script commands, without a process per
// case. Tests that must see the binary itself use tests/platform/headless/GameProcess.h.
//
//   GameSession g;                 // fresh storage folder, English, Android, network off
//   g.run("until rStart");         // any script command of docs/automation.md
//   EXPECT_EQ(g.state()["globals"]["level"], 1);
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "core/GameState.h"
#include "game/GameSetup.h"
#include "platform/headless/HeadlessGame.h"

namespace ts::test {

class GameSession {
 public:
  struct Setup {
    std::string lang = "en";
    PlatformType platform = PlatformType::Android;
    bool network = false;
    uint64_t seed = 1;
    std::string saveIni;   // written as save.ini before the game starts, when not empty
    bool boxes = true;     // false: the game gets no message or question boxes
    bool canClose = true;  // false: the game runs where it cannot close itself (a web page)
  };

  GameSession() : GameSession(Setup{}) {}
  // `extend` adds set-up of the test's own after the game's, before the start;
  // `promoBase` is the promotion server's folder ("" = the pack's sample folder);
  // `config`: another deployment settings file (--config FILE).
  explicit GameSession(const Setup& setup, const std::function<void(Runtime&)>& extend = {},
                       const std::string& promoBase = "", const std::string& config = "") {
    std::string tmpl = (std::filesystem::temp_directory_path() / "twinsight-game-XXXXXX").string();
    storage_ = mkdtemp(tmpl.data());
    if (!setup.saveIni.empty()) std::ofstream(storage_ / "save.ini") << setup.saveIni;
    Options o;
    o.headless = true;
    o.storage = storage_.string();
    o.data = TS_DATA_DIR;
    o.lang = setup.lang;
    o.platform = setup.platform;
    o.network = setup.network;
    o.canClose = setup.canClose;
    o.seed = setup.seed;
    o.promoBase = promoBase;
    o.config = config;
    game_ = std::make_unique<HeadlessGame>(o, registerGame, extend, nullptr, setup.boxes);
    game_->start();
  }
  ~GameSession() {
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(storage_, ec);
  }

  // Runs script lines (separated by newlines); fails the test on a failing command.
  void run(const std::string& script) {
    size_t start = 0;
    while (start <= script.size()) {
      const size_t end = script.find('\n', start);
      const std::string line = script.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!game_->automation().command(line) && game_->automation().failed()) {
        ADD_FAILURE() << "script command failed: " << line;
        return;
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }

  nlohmann::json state() const { return game_->rt().state(); }
  Runtime& rt() { return game_->rt(); }
  GameState& gs() { return ts::gs(game_->rt()); }
  Host& host() { return game_->host(); }
  ScriptedDialogs& dialogs() { return game_->dialogs(); }
  const std::filesystem::path& storage() const { return storage_; }
  std::string saveText() const {
    std::ifstream in(storage_ / "save.ini");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The events of one kind since the start (or the last mark), in order.
  std::vector<nlohmann::json> events(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (auto& e : game_->host().log.events())
      if (e["kind"] == kind) out.push_back(e);
    return out;
  }
  // Forgets the events so far: the lists below then hold only what follows.
  void mark() { game_->host().log.clear(); }
  // "op name" of each sound event.
  std::vector<std::string> sounds() const {
    return describe("sound", [](const nlohmann::json& e) { return text(e, "op") + " " + text(e, "name"); });
  }
  // "name:label" of each analytics event.
  std::vector<std::string> analytics() const {
    return describe("analytics", [](const nlohmann::json& e) { return text(e, "name") + ":" + text(e, "label"); });
  }
  // "how to" of each screen change ("open rStart").
  std::vector<std::string> screens() const {
    return describe("screen", [](const nlohmann::json& e) { return text(e, "how") + " " + text(e, "to"); });
  }
  // The keys of each save, one list per open-and-close that wrote.
  std::vector<std::vector<std::string>> saves() const {
    std::vector<std::vector<std::string>> out;
    for (auto& e : events("save"))
      if (e.contains("keys")) out.push_back(e["keys"].get<std::vector<std::string>>());
    return out;
  }

 private:
  static std::string text(const nlohmann::json& e, const char* key) { return e.value(key, std::string()); }
  template <class F>
  std::vector<std::string> describe(const std::string& kind, F line) const {
    std::vector<std::string> out;
    for (auto& e : events(kind)) out.push_back(line(e));
    return out;
  }

  std::filesystem::path storage_;
  std::unique_ptr<HeadlessGame> game_;
};

}  // namespace ts::test
