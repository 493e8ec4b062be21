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
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Geometry.h"
#include "core/Modes.h"
#include "engine/storage/Grid.h"

namespace ts {

class Runtime;

// Rows of a level's column in the progress grid.
namespace row {
inline constexpr int kFoundFirst = 0;  // rows 0..4: difference 1..5 found
inline constexpr int kFoundCount = 5;
inline constexpr int kMissCount = 6;
inline constexpr int kHintsUsed = 7;
}  // namespace row

inline constexpr int kGridRows = 8;

// Each value's first-run value and range are in kGameFields below; the
// constructor sets them from there, so a new int value needs its row there.
struct GameState {
  GameState();  // every value at its first-run value

  int level;                             // current level, 1..300; 301 after the last level is won
  std::array<int, kLevels + 1> nivel{};  // nivel[1..300]: 1 open, 2 completed
  Grid grid{kLevels, kGridRows};         // column level-1; rows in `row`
  int score;
  int lives;
  int ok, no, up, lose, hint;
  int sonido, musica, vibrar;
  int tuto, firsthint, firstzoom;
  int daygame, review, pantallas;
  int idioma;
  int publi, cinter, banner, win, zoom, help, mouse;
  int offsetX, offsetY, w, h;
  int play;
  int back;

  // The save file could be neither read nor moved aside: this run saves
  // nothing (kept over a restart; the loader decides it again).
  bool savingOff = false;
  // The player has been told that saves fail: once a run is enough, as every
  // save after it still tries.
  bool toldSaveFailure = false;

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

// One game-wide value: its name in the automation state, its key in the save
// file's section "GLOBALES" (null: never saved), where it lives, the range the
// loader clamps a read value to and the game's sums keep it in, and its value
// on a first run (and for a key missing from the save file).
struct GameField {
  const char* name;
  const char* saveKey;
  int GameState::*member;
  int lo, hi;
  int firstRun;
};

inline constexpr int kMaxScore = kLevels * (5 * 88 + 200);  // 300 levels x (5 finds x 88 + 200) points
inline constexpr int kMaxReview = 1000000;                  // minutes of play; 0 stops the count
inline constexpr int kMaxCount = 1000000000;                // misses, losses: far from overflow
// A value kept as read: the three settings and daygame are never summed, so a
// hand-edited value (5) is kept, the toggles leave it unswitched and write it
// back, and the splash leaves a daygame other than 1 or 2 as it is.
inline constexpr struct { int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max(); } kAsRead;

// Every game-wide value, the one list of them: the automation state, the
// loader, the saver and the range checks all read it.
inline constexpr GameField kGameFields[] = {
    // `level` 0 is what a first run of old builds wrote: played as 1.
    {"level", "level", &GameState::level, 0, kLevels + 1, 1},
    {"score", "marcador", &GameState::score, 0, kMaxScore, 0},
    {"lives", nullptr, &GameState::lives, kAsRead.lo, kAsRead.hi, 3},  // a run starts with a full set
    {"ok", "ok", &GameState::ok, 0, 5 * kLevels, 0},
    {"no", "no", &GameState::no, 0, kMaxCount, 0},
    {"up", "up", &GameState::up, 0, kLevels, 0},
    {"lose", "lose", &GameState::lose, 0, kMaxCount, 0},
    {"hint", "hint", &GameState::hint, 0, 3 * kLevels, 0},
    {"sonido", "sonido", &GameState::sonido, kAsRead.lo, kAsRead.hi, 1},
    {"musica", "musica", &GameState::musica, kAsRead.lo, kAsRead.hi, 1},
    {"vibrar", "vibrar", &GameState::vibrar, kAsRead.lo, kAsRead.hi, 1},
    {"tuto", "tuto", &GameState::tuto, 0, 1, 1},
    {"firsthint", "firsthint", &GameState::firsthint, 0, 1, 1},
    {"firstzoom", "firstzoom", &GameState::firstzoom, 0, 1, 1},
    {"daygame", "daygame", &GameState::daygame, kAsRead.lo, kAsRead.hi, 1},
    {"review", "review", &GameState::review, 0, kMaxReview, 1},
    // A missing page is the one that shows the current level (the loader).
    {"pantallas", "pantallas", &GameState::pantallas, 1, kPages, 1},
    {"idioma", nullptr, &GameState::idioma, kAsRead.lo, kAsRead.hi, 0},
    {"publi", nullptr, &GameState::publi, kAsRead.lo, kAsRead.hi, 0},
    {"cinter", nullptr, &GameState::cinter, kAsRead.lo, kAsRead.hi, 0},
    {"banner", nullptr, &GameState::banner, kAsRead.lo, kAsRead.hi, 0},
    {"win", nullptr, &GameState::win, kAsRead.lo, kAsRead.hi, 0},
    {"zoom", nullptr, &GameState::zoom, kAsRead.lo, kAsRead.hi, 0},
    {"help", nullptr, &GameState::help, kAsRead.lo, kAsRead.hi, 0},
    {"mouse", nullptr, &GameState::mouse, kAsRead.lo, kAsRead.hi, 1},
    {"offsetX", nullptr, &GameState::offsetX, kAsRead.lo, kAsRead.hi, 0},
    {"offsetY", nullptr, &GameState::offsetY, kAsRead.lo, kAsRead.hi, 8},
    {"w", nullptr, &GameState::w, kAsRead.lo, kAsRead.hi, 480},
    {"h", nullptr, &GameState::h, kAsRead.lo, kAsRead.hi, 296},
    {"play", nullptr, &GameState::play, kAsRead.lo, kAsRead.hi, 0},
    {"back", nullptr, &GameState::back, kAsRead.lo, kAsRead.hi, 0},
};

// The row of `member` in kGameFields (asserts it has one).
const GameField& gameField(int GameState::*member);
// The row saved under `key` (null for a level key or an unknown one).
const GameField* savedField(const std::string& key);

// The game state of the run `rt`, owned by it: gs(rt()) from an object.
GameState& gs(const Runtime& rt);
// Set-up: gives the run its game state, at its first-run values.
void makeGameState(Runtime& rt);
// Starts the values afresh (a new run, or the restart after a wipe).
void resetGameState(Runtime& rt);

}  // namespace ts
