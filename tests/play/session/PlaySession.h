// The game in the test's process, opened straight on the play screen.
//
//   PlaySession p;                       // the game started, the start screen up
//   p.open(1, [](GameState& g) { g.lives = 2; });  // rPlay on level 1
//   p.waitBanner();                      // taps open
//   p.tap(kLevel1[0]);
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Control.h"
#include "core/GameState.h"
#include "engine/Runtime.h"
#include "play/HudLayout.h"
#include "tests/support/GameSession.h"

namespace ts::test {

// Level 1's differences, top copy; the bottom copy is 304 pixels lower.
inline constexpr Vec2 kLevel1[5] = {{79, 258}, {222, 152}, {397, 154}, {452, 156}, {445, 44}};
inline constexpr double kCopyGap = 304;
inline Vec2 lower(Vec2 p) { return {p.x, p.y + kCopyGap}; }

// A point of level 1's top copy that is no difference, and the same point below.
inline constexpr Vec2 kBlankTop{100, 200};
inline constexpr Vec2 kBlankBottom{100, 504};

// The play screen's buttons: the magnifier, the hint, the options, the credits.
inline constexpr Vec2 kLupa{hud::kLupaX, hud::kButtonRowY};
inline constexpr Vec2 kHint{hud::kHintX, hud::kButtonRowY};
inline constexpr Vec2 kOptions{hud::kOptionsX, hud::kButtonRowY};
inline constexpr Vec2 kCredits{hud::kCreditsX, hud::kTopRowY};

// Sets up `level` one miss away from losing: two misses made, one life left.
inline void oneMissLeft(GameState& g, int level) {
  g.lives = 1;
  g.setGrid(level, row::kMissCount, 2);
}

// The save file of `setup` with the tutorial already seen, unless it says otherwise:
// the play screen then opens on the level itself.
inline GameSession::Setup tutorialSeen(GameSession::Setup setup) {
  std::string& ini = setup.saveIni;
  if (ini.find("tuto=") != std::string::npos) return setup;
  const std::string section = "[GLOBALES]\n";
  const size_t at = ini.find(section);
  if (at == std::string::npos)
    ini = section + "tuto=0\n" + ini;
  else
    ini.insert(at + section.size(), "tuto=0\n");
  return setup;
}

class PlaySession {
 public:
  // `extend`: set-up of the test's own; `config`: another deployment settings file (--config FILE).
  explicit PlaySession(const GameSession::Setup& setup = {}, const std::function<void(Runtime&)>& extend = {},
                       const std::string& config = "")
      : g(tutorialSeen(setup), extend, "", config) {
    g.run("until rStart");
  }

  // Opens rPlay on `level` once `prepare` has set the game state; returns
  // when the screen has been set up (the banner has just appeared).
  void open(int level, const std::function<void(GameState&)>& prepare = {}) {
    gs().level = level;
    if (prepare) prepare(gs());
    g.rt().gotoRoom("rPlay");
    g.run("wait 1");
  }
  // The level banner lasts two seconds.
  void waitBanner() { g.run("wait 120"); }

  void tap(Vec2 p) { g.run("tap " + num(p.x) + " " + num(p.y)); }
  void down(Vec2 p) { g.run("down " + num(p.x) + " " + num(p.y)); }
  void move(Vec2 p) { g.run("move " + num(p.x) + " " + num(p.y)); }
  void up() { g.run("up"); }
  void back() { g.run("back"); }
  void wait(int frames) { g.run("wait " + std::to_string(frames)); }

  // The event lists of the game session (see tests/support/GameSession.h).
  void mark() { g.mark(); }
  std::vector<nlohmann::json> events(const std::string& kind) const { return g.events(kind); }
  std::vector<std::vector<std::string>> saves() const { return g.saves(); }
  std::vector<std::string> analytics() const { return g.analytics(); }
  std::vector<std::string> sounds() const { return g.sounds(); }

  std::vector<Instance*> all(const std::string& object) { return g.rt().all(object); }
  std::vector<std::string> screens() const { return g.screens(); }
  // An instance's field as the automation state shows it.
  nlohmann::json field(const std::string& object, const std::string& name) const {
    const nlohmann::json state = g.state();
    for (auto& i : state["instances"])
      if (i["object"] == object) return i["fields"][name];
    return nullptr;
  }
  const View& view(int i) { return g.rt().views()[i]; }
  int count(const std::string& object) { return g.rt().count(object); }
  GameState& gs() { return g.gs(); }
  Instance* find(const std::string& object) { return g.rt().find(object); }
  int pending(const std::string& action) { return control()->framesLeft(action); }
  int found(int level, int difference) { return gs().gridAt(level, difference - 1); }
  int foundCount(int level) { return gs().gridAt(level, row::kFoundCount); }
  int missCount(int level) { return gs().gridAt(level, row::kMissCount); }

  GameSession g;

 private:
  static std::string num(double v) { return std::to_string(static_cast<int>(v)); }
};

// The grid text of a save file in which `level` has the given differences found.
inline std::string gridWithFound(int level, std::vector<int> differences, int missCount = 0) {
  Grid grid(kLevels, kGridRows);
  for (int d : differences) grid.set(level - 1, d - 1, 1);
  grid.set(level - 1, row::kFoundCount, static_cast<int>(differences.size()));
  grid.set(level - 1, row::kMissCount, missCount);
  return grid.toString();
}

}  // namespace ts::test
