// The game in the test's process, started and showing the start screen, with
// the look-ups the screen tests share.
//
//   MenuSession m;              // fresh storage, English, the start screen up
//   m.open("rOption");          // a screen at once, as a screen change does it
//   m.tap(240, 260);
//   EXPECT_EQ(m.one("oSonidoT")["frame"], 0);
#pragma once
#include <string>
#include <vector>

#include "core/GameState.h"
#include "engine/Runtime.h"
#include "engine/storage/Grid.h"
#include "tests/support/GameSession.h"

namespace ts::test {

using nlohmann::json;

// A save file with these "GLOBALES" lines ("level=12\n...") and this grid.
inline std::string saveFile(const std::string& globals, const Grid& grid = Grid(kLevels, kGridRows)) {
  return "[GLOBALES]\n" + globals + "[Datos]\nobjetos=" + grid.toString() + "\n";
}

// A grid in which `level` has `found` of its differences found (the first ones).
inline Grid gridWith(int level, int found, int misses = 0, int hints = 0) {
  Grid grid(kLevels, kGridRows);
  for (int d = 0; d < found; ++d) grid.set(level - 1, d, 1);
  grid.set(level - 1, row::kFoundCount, found);
  grid.set(level - 1, row::kMissCount, misses);
  grid.set(level - 1, row::kHintsUsed, hints);
  return grid;
}

class MenuSession {
 public:
  explicit MenuSession(const GameSession::Setup& setup = {}) : g(setup) { g.run("until rStart"); }

  void open(const std::string& room) {
    g.rt().gotoRoom(room);
    g.run("wait 1");
  }
  void tap(double x, double y) { g.run("tap " + num(x) + " " + num(y)); }
  void wait(int frames) { g.run("wait " + std::to_string(frames)); }
  void back() { g.run("back"); }
  // The next question box's answer.
  void answer(bool yes) { g.dialogs().queueAnswer(yes); }

  long frame() { return g.rt().frame(); }
  GameState& gs() { return g.gs(); }
  std::string screen() { return g.rt().roomName(); }

  // The instances of `object` in the state, in creation order.
  std::vector<json> all(const std::string& object) const {
    std::vector<json> out;
    const json state = g.state();
    for (auto& i : state["instances"])
      if (i["object"] == object) out.push_back(i);
    return out;
  }
  // The one instance of `object` (fails the test when there is not exactly one).
  json one(const std::string& object) const {
    auto list = all(object);
    EXPECT_EQ(list.size(), 1u) << object;
    return list.empty() ? json::object() : list[0];
  }
  // Taps an object at its position (the centre of every button).
  void tapOn(const std::string& object) {
    const json i = one(object);
    tap(i["x"].get<double>(), i["y"].get<double>());
  }

  // The event lists of the game session (see tests/support/GameSession.h).
  void mark() { g.mark(); }
  std::vector<json> events(const std::string& kind) const { return g.events(kind); }
  std::vector<std::string> screens() const { return g.screens(); }
  std::vector<std::string> sounds() const { return g.sounds(); }
  std::vector<std::vector<std::string>> saves() const { return g.saves(); }
  std::vector<std::string> analytics() const { return g.analytics(); }

  GameSession g;

 private:
  static std::string num(double v) { return std::to_string(static_cast<int>(v)); }
};

}  // namespace ts::test
