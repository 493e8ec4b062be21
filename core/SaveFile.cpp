#include "core/SaveFile.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "core/GameState.h"
#include "core/SaveRanges.h"
#include "engine/EventLog.h"
#include "engine/Runtime.h"
#include "engine/os/OsServices.h"
#include "engine/storage/IniFile.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Dialogs.h"

namespace ts {

namespace {

constexpr const char* kGridKey = "objetos";

Storage& storageOf(const Runtime& rt) {
  assert(rt.svc().storage && "the save file needs the storage folder");
  return *rt.svc().storage;
}

OsServices& osOf(const Runtime& rt) {
  assert(rt.svc().os && "the backend hands over its OS services before the save file is used");
  return *rt.svc().os;
}

// Keys above the first section header belong to no section: a file that lost
// its first header ("[GLOBALES]") still holds them there.
const char* sectionHolding(const IniFile& ini, const char* section, const std::string& key) {
  return !ini.keyExists(section, key) && ini.keyExists("", key) ? "" : section;
}

// A whole number read from the file, clamped to its range; the first-run value
// when the key is missing or does not hold a number.
int readInt(const IniFile& ini, const char* key, int firstRun, int lo, int hi) {
  const double v = ini.readReal(sectionHolding(ini, kGlobals, key), key, firstRun);
  if (!std::isfinite(v)) return firstRun;
  return static_cast<int>(std::clamp(std::trunc(v), double(lo), double(hi)));
}

// The page of level select that holds `level`.
int pageOf(int level) { return std::clamp((level + kLevelsPerPage - 1) / kLevelsPerPage, 1, kPages); }

void note(const Runtime& rt, const std::string& text) {
  if (EventLog* log = rt.svc().log) log->add("log", {{"text", text}});
}

// Copies kept beside the save file: "save.ini.<kind>-<n>", the newest with the
// highest n. Only the newest few are kept, so they cannot pile up.
constexpr int kCopiesKept = 3;

std::vector<int> copyNumbers(const Runtime& rt, const std::string& kind) {
  const std::string prefix = std::string(kSaveFile) + "." + kind + "-";
  std::vector<int> numbers;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(storageOf(rt).dir(), ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    int n = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    auto [ptr, err] = std::from_chars(first, last, n);
    if (err == std::errc() && ptr == last && first != last && n > 0) numbers.push_back(n);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string copyName(const std::string& kind, int n) {
  return std::string(kSaveFile) + "." + kind + "-" + std::to_string(n);
}

void dropOldCopies(const Runtime& rt, const std::string& kind) {
  std::vector<int> numbers = copyNumbers(rt, kind);
  for (size_t i = 0; i + kCopiesKept < numbers.size(); ++i) {
    std::error_code ec;
    if (std::filesystem::remove(storageOf(rt).file(copyName(kind, numbers[i])), ec))
      note(rt, "removed the older copy " + copyName(kind, numbers[i]) + "; the newest " + std::to_string(kCopiesKept) +
                   " are kept");
  }
}

bool sameContent(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  if (!fa || !fb) return false;
  return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(fb), std::istreambuf_iterator<char>());
}

// A grid that cannot be read back is copied beside the save file, so the
// player's progress can still be recovered by hand. The same file met again
// at the next start is not copied again.
void keepDamagedCopy(const Runtime& rt) {
  const char* kind = "damaged";
  const auto from = storageOf(rt).file(kSaveFile);
  const std::vector<int> numbers = copyNumbers(rt, kind);
  if (!numbers.empty() && sameContent(from, storageOf(rt).file(copyName(kind, numbers.back())))) return;
  const std::string to = copyName(kind, numbers.empty() ? 1 : numbers.back() + 1);
  std::error_code ec;
  if (std::filesystem::copy_file(from, storageOf(rt).file(to), ec))
    note(rt, "save.ini: unreadable grid, copied to " + to);
  dropOldCopies(rt, kind);
}

// A save file that could not be read is moved aside whole, so that no later
// save replaces it; returns its new name, or "" when it could not be moved.
std::string moveAside(const Runtime& rt) {
  const char* kind = "unreadable";
  const std::vector<int> numbers = copyNumbers(rt, kind);
  const std::string to = copyName(kind, numbers.empty() ? 1 : numbers.back() + 1);
  std::error_code ec;
  std::filesystem::rename(storageOf(rt).file(kSaveFile), storageOf(rt).file(to), ec);
  if (ec) return "";
  note(rt, "save.ini could not be read; moved to " + to);
  dropOldCopies(rt, kind);
  return to;
}

// Over this size a file holds far more than the game ever writes: what the
// game does not know of it is not carried into the next save.
constexpr std::uintmax_t kSaneSize = 16u << 10;

bool isKnownKey(const std::string& section, const std::string& key) {
  if (section.empty()) return isKnownKey(kGlobals, key) || isKnownKey(kData, key);  // a lost first header
  if (section == kData) return key == kGridKey;
  if (section != kGlobals) return false;
  if (savedField(key)) return true;
  int n = 0;
  auto [ptr, err] = std::from_chars(key.data(), key.data() + key.size(), n);
  return err == std::errc() && ptr == key.data() + key.size() && n >= 1 && n <= kLevels && levelKey(n) == key;
}

void tellPlayer(const Runtime& rt, const std::string& text) {
  if (Dialogs* d = rt.svc().dialogs) d->message(text);
}

// A file that is there but could not be read is never written over: it is
// moved aside whole or, when it cannot be moved, this run saves nothing.
void protectUnreadable(const Runtime& rt, const IniFile& ini) {
  if (ini.source() != IniFile::Source::Unreadable && ini.source() != IniFile::Source::TooLarge) return;
  const std::string aside = moveAside(rt);
  gs(rt).savingOff = aside.empty();
  if (gs(rt).savingOff)
    tellPlayer(rt, "Your saved game could not be read.#This run will not save, so it stays as it is.");
  else
    tellPlayer(rt, "Your saved game could not be read, so this run starts afresh.#It is kept as " + aside + ".");
}

}  // namespace

SaveFile::SaveFile(const Runtime& rt) : rt_(rt), state_(gs(rt)) {
  if (state_.savingOff) return;
  ini_ = std::make_unique<IniFile>(storageOf(rt).file(kSaveFile), rt.svc().log, osOf(rt));
  if (ini_->sourceSize() <= kSaneSize) return;
  if (const int dropped = ini_->retainOnly(isKnownKey); dropped > 0)
    note(rt, "save.ini: " + std::to_string(dropped) + " keys the game does not know dropped; a file over " +
                 std::to_string(kSaneSize >> 10) + " KiB carries only the game's own");
}

SaveFile::~SaveFile() { close(); }

void SaveFile::write(int GameState::*field) {
  const GameField& f = gameField(field);
  assert(f.saveKey && "only a saved value is written to the save file");
  if (ini_ && f.saveKey) ini_->writeReal(kGlobals, f.saveKey, state_.*field);
}

void SaveFile::writeLevel(int level) {
  if (ini_) ini_->writeReal(kGlobals, levelKey(level), state_.nivel[level]);
}

void SaveFile::writeGrid() {
  if (ini_) ini_->writeString(kData, kGridKey, state_.grid.toString());
}

void SaveFile::close() {
  if (!ini_ || ini_->close()) return;
  note(rt_, "save.ini could not be written: " + ini_->failure());
  GameState& g = gs(rt_);
  if (g.toldSaveFailure) return;
  g.toldSaveFailure = true;
  tellPlayer(rt_, "Your progress cannot be saved:#" + ini_->failure() + ".#The game goes on and keeps trying.");
}

std::string levelKey(int level) {
  assert(level >= 1 && level <= kLevels && "the save file holds levels 1 to 300 only");
  return (level < 10 ? "0" : "") + std::to_string(level);
}

void loadSave(Runtime& rt) {
  GameState& g = gs(rt);
  g.savingOff = false;
  g.toldSaveFailure = false;
  IniFile::removeStaleTemporaries(storageOf(rt).file(kSaveFile));
  IniFile ini(storageOf(rt).file(kSaveFile), rt.svc().log, osOf(rt));
  protectUnreadable(rt, ini);
  for (const GameField& f : kGameFields)
    if (f.saveKey) g.*f.member = readInt(ini, f.saveKey, f.firstRun, f.lo, f.hi);
  // The page defaults to the one that shows the current level.
  if (!ini.keyExists(sectionHolding(ini, kGlobals, "pantallas"), "pantallas")) g.pantallas = pageOf(g.level);
  for (int i = 1; i <= kLevels; ++i) g.nivel[i] = readInt(ini, levelKey(i).c_str(), kNivelOpen, kNivelOpen, kNivelDone);
  const char* data = sectionHolding(ini, kData, kGridKey);
  if (ini.keyExists(data, kGridKey) && !g.grid.fromString(ini.readString(data, kGridKey, ""))) {
    g.grid.fill(0);
    keepDamagedCopy(rt);
  }
  ini.close();
  // Rows out of range, counts that disagree with their flags, and a win whose
  // completion never reached the file.
  repairProgress(g);
}

void saveAll(Runtime& rt) {
  SaveFile save(rt);
  for (auto field : {&GameState::score, &GameState::level, &GameState::review, &GameState::pantallas, &GameState::up,
                     &GameState::lose})
    save.write(field);
  save.writeGrid();
  for (int i = 1; i <= kLevels; ++i) save.writeLevel(i);
  save.close();
}

}  // namespace ts
