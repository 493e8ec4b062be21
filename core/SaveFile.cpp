#include "core/SaveFile.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/GameState.h"
#include "engine/Runtime.h"
#include "engine/storage/IniFile.h"
#include "engine/storage/Storage.h"

namespace ts {

namespace {

constexpr const char* kGridKey = "objetos";

Storage& storage() {
  Runtime* rt = Runtime::current();
  assert(rt && rt->svc().storage && "the save file needs the storage folder");
  return *rt->svc().storage;
}

EventLog* eventLog() { return Runtime::current()->svc().log; }

// A whole number read from the file, or the first-run value when the key is
// missing or does not hold a number that fits.
int readInt(const IniFile& ini, const char* key, int firstRun) {
  const double v = ini.readReal(kGlobals, key, firstRun);
  if (!std::isfinite(v)) return firstRun;
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::trunc(v), lo, hi));
}

// The page of level select that holds `level`.
int pageOf(int level) { return std::clamp((level + kLevelsPerPage - 1) / kLevelsPerPage, 1, kPages); }

// A grid that cannot be read back is kept beside the save file under the first
// free name, so the player's progress can still be recovered by hand.
void keepDamagedCopy() {
  Storage& st = storage();
  const auto from = st.file(kSaveFile);
  for (int n = 1; n < 1000; ++n) {
    const auto to = st.file(std::string(kSaveFile) + ".damaged-" + std::to_string(n));
    std::error_code ec;
    if (std::filesystem::exists(to, ec)) continue;
    std::filesystem::copy_file(from, to, ec);
    return;
  }
}

// The keys of "GLOBALES" the loader reads, in its order, with the value each
// takes on a first run (no file, or a file without that key).
struct LoadedKey {
  const char* key;
  int GameState::*value;
  int firstRun;
};
constexpr LoadedKey kLoadOrder[] = {
    {"marcador", &GameState::score, 0},     {"daygame", &GameState::daygame, 1},
    {"review", &GameState::review, 1},      {"firsthint", &GameState::firsthint, 1},
    {"firstzoom", &GameState::firstzoom, 1}, {"tuto", &GameState::tuto, 1},
    {"vibrar", &GameState::vibrar, 1},      {"pantallas", &GameState::pantallas, 0},  // see below
    {"sonido", &GameState::sonido, 1},      {"musica", &GameState::musica, 1},
    {"level", &GameState::level, 1},        {"hint", &GameState::hint, 0},
    {"ok", &GameState::ok, 0},              {"no", &GameState::no, 0},
    {"up", &GameState::up, 0},              {"lose", &GameState::lose, 0},
};

}  // namespace

SaveFile::SaveFile() : ini_(std::make_unique<IniFile>(storage().file(kSaveFile), eventLog())) {}

SaveFile::~SaveFile() { close(); }

void SaveFile::write(const std::string& key, int value) { ini_->writeReal(kGlobals, key, value); }

void SaveFile::writeGrid() { ini_->writeString(kData, kGridKey, gs().grid.toString()); }

void SaveFile::close() { ini_->close(); }

std::string levelKey(int level) {
  assert(level >= 1 && level <= kLevels);
  return (level < 10 ? "0" : "") + std::to_string(level);
}

void loadSave() {
  GameState& g = gs();
  IniFile ini(storage().file(kSaveFile), eventLog());
  for (const LoadedKey& k : kLoadOrder) g.*k.value = readInt(ini, k.key, k.firstRun);
  // The page defaults to the one that shows the current level.
  if (!ini.keyExists(kGlobals, "pantallas")) g.pantallas = pageOf(g.level);
  for (int i = 1; i <= kLevels; ++i) g.nivel[i] = readInt(ini, levelKey(i).c_str(), 1);
  if (ini.keyExists(kData, kGridKey) && !g.grid.fromString(ini.readString(kData, kGridKey, ""))) {
    g.grid.fill(0);
    keepDamagedCopy();
  }
  ini.close();
}

void saveAll() {
  const GameState& g = gs();
  SaveFile save;
  save.write("marcador", g.score);
  save.write("level", g.level);
  save.write("review", g.review);
  save.write("pantallas", g.pantallas);
  save.write("up", g.up);
  save.write("lose", g.lose);
  save.writeGrid();
  for (int i = 1; i <= kLevels; ++i) save.write(levelKey(i), g.nivel[i]);
  save.close();
}

}  // namespace ts
