#include "core/GameState.h"

namespace ts {

namespace {
GameState& instance() {
  static GameState state;
  return state;
}
}  // namespace

GameState& gs() { return instance(); }

void resetGameState() { instance() = GameState{}; }

void GameState::writeState(nlohmann::json& s) const {
  // `l`, the hint's candidate list, lives only within the hint's own event:
  // between frames it is always empty.
  nlohmann::json g = {
      {"level", level},
      {"score", score},
      {"lives", lives},
      {"ok", ok},
      {"no", no},
      {"up", up},
      {"lose", lose},
      {"hint", hint},
      {"sonido", sonido},
      {"musica", musica},
      {"vibrar", vibrar},
      {"tuto", tuto},
      {"firsthint", firsthint},
      {"firstzoom", firstzoom},
      {"daygame", daygame},
      {"review", review},
      {"pantallas", pantallas},
      {"idioma", idioma},
      {"publi", publi},
      {"cinter", cinter},
      {"banner", banner},
      {"win", win},
      {"zoom", zoom},
      {"help", help},
      {"mouse", mouse},
      {"offsetX", offsetX},
      {"offsetY", offsetY},
      {"w", w},
      {"h", h},
      {"play", play},
      {"back", back},
      {"l", 0},
  };
  s["globals"] = g;
  nlohmann::json n = nlohmann::json::array();
  for (int i = 1; i <= kLevels; ++i) n.push_back(nivel[i]);
  s["nivel"] = n;
  nlohmann::json cols = nlohmann::json::array();
  for (int c = 0; c < kLevels; ++c) {
    nlohmann::json col = nlohmann::json::array();
    for (int r = 0; r < kGridRows; ++r) col.push_back(grid.get(c, r));
    cols.push_back(col);
  }
  s["grid"] = cols;
}

}  // namespace ts
