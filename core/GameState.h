// The game-wide values every object of every screen reads and changes: the
// current level, the state of each level, the progress grid, the counters,
// the settings, a few flags and the two modes `play` and `back`.
//
// They live for the whole run, across screen changes; a restart of the game
// (after a wipe) starts them afresh. The names are the game's own: Spanish or
// English words, as the save file and the analytics know them.
#pragma once
#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/Geometry.h"
#include "core/Modes.h"
#include "engine/storage/Grid.h"

namespace ts {

// Rows of a level's column in the progress grid.
namespace row {
inline constexpr int kFoundFirst = 0;  // rows 0..4: difference 1..5 found
inline constexpr int kFoundCount = 5;
inline constexpr int kMissCount = 6;
inline constexpr int kHintsUsed = 7;
}  // namespace row

inline constexpr int kGridRows = 8;

struct GameState {
  int level = 1;                         // current level, 1..300; 301 after the last level is won
  std::array<int, kLevels + 1> nivel{};  // nivel[1..300]: 1 open, 2 completed
  Grid grid{kLevels, kGridRows};         // column level-1; rows in `row`
  int score = 0;
  int lives = 3;  // a run starts with a full set of lives
  int ok = 0, no = 0, up = 0, lose = 0, hint = 0;
  int sonido = 1, musica = 1, vibrar = 1;
  int tuto = 1, firsthint = 1, firstzoom = 1;
  int daygame = 1, review = 1, pantallas = 1;
  int idioma = 0;
  int publi = 0, cinter = 0, banner = 0, win = 0, zoom = 0, help = 0, mouse = 1;
  int offsetX = 0, offsetY = 8, w = 480, h = 296;
  int play = 0;
  int back = 0;

  // The next-unfinished-level choice under way: complete levels it has passed,
  // and the frame of its last step (its steps come one a frame).
  struct LevelSearch {
    int skipped = 0;
    int64_t lastFrame = -2;
  } search;

  int gridAt(int lvl, int r) const { return grid.get(lvl - 1, r); }
  void setGrid(int lvl, int r, int v) { grid.set(lvl - 1, r, v); }
  // The level's state; 0 for a level outside 1..300.
  int nivelOf(int lvl) const { return lvl >= 1 && lvl <= kLevels ? nivel[lvl] : 0; }

  // Adds "globals", "nivel" and "grid" to the automation state.
  void writeState(nlohmann::json& state) const;
};

// The one game state of the run.
GameState& gs();
// Starts the values afresh (a new run, or the restart after a wipe).
void resetGameState();

}  // namespace ts
