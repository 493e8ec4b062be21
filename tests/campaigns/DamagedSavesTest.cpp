// Damaged saves: a player's save (level 42 reached, 30 levels complete) hurt
// in many ways, each played by the real binary: it starts, reaches a level,
// takes a miss and a find, and ends. Every case must
//   - run to the end (a crash or a sanitizer report fails it);
//   - end in a state that keeps the progress invariants;
//   - lose nothing the player earned that the file still said whole: every
//     level line "NN=2" that survived the damage is still complete;
//   - keep a file it could not read (aside, or as it was), never overwrite it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/platform/headless/GameProcess.h"

namespace ts::test {
namespace {

// The player's save: every key, levels 1..30 complete, 31..41 partly played.
std::string playerSave() {
  std::string s =
      "[GLOBALES]\nlevel=42\nmarcador=19200\nok=170\nno=55\nup=30\nlose=6\nhint=12\nreview=4\n"
      "pantallas=6\nsonido=1\nmusica=0\nvibrar=1\ntuto=0\nfirsthint=0\nfirstzoom=0\ndaygame=2\n";
  for (int l = 1; l <= 300; ++l) s += (l < 10 ? "0" : "") + std::to_string(l) + "=" + (l <= 30 ? "2" : "1") + "\n";
  s += "[Datos]\nobjetos=G1:300x8:";
  for (int l = 1; l <= 300; ++l) {
    const int found = l <= 30 ? 5 : l <= 41 ? l % 5 : 0;
    for (int d = 0; d < 5; ++d) s += std::string(d < found ? "1" : "0") + ",";
    s += std::to_string(found) + "," + std::to_string(l <= 41 ? l % 3 : 0) + "," + std::to_string(l % 2);
    s += l < 300 ? "," : "\n";
  }
  return s;
}

// `text` with the value of `key` (a line "key=...") set to `value`.
std::string withValue(std::string text, const std::string& key, const std::string& value) {
  const auto at = text.find("\n" + key + "=");
  if (at == std::string::npos) return text;
  const auto from = at + key.size() + 2, to = text.find('\n', from);
  return text.replace(from, to - from, value);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The levels whose "NN=2" line stands whole in `text`.
std::set<int> completeIn(const std::string& text) {
  std::set<int> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    for (int l = 1; l <= 300; ++l)
      if (line == (l < 10 ? "0" : "") + std::to_string(l) + "=2") out.insert(l);
  return out;
}

struct Damage {
  std::string name;
  std::function<void(const fs::path&)> make;  // makes the damaged storage folder
  bool unreadable = false;                    // the game cannot read the file at all
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

void write(const fs::path& dir, const std::string& text) { std::ofstream(dir / "save.ini", std::ios::binary) << text; }

Damage text(std::string name, std::string body) {
  return {std::move(name), [body](const fs::path& dir) { write(dir, body); }};
}

std::vector<Damage> damages() {
  const std::string save = playerSave();
  std::vector<Damage> out;
  std::mt19937 rng(20261223);
  // Cut short anywhere: a power cut on a file system that lost the tail.
  for (int i = 0; i < 12; ++i) {
    const size_t at = std::uniform_int_distribution<size_t>(0, save.size() - 1)(rng);
    out.push_back(text("TruncatedAt" + std::to_string(at), save.substr(0, at)));
  }
  // Bytes of noise, alone or in the middle of the file.
  for (int i = 0; i < 6; ++i) {
    std::string noise(64 + 97 * i, '\0');
    for (char& c : noise) c = static_cast<char>(rng());
    out.push_back(text("Garbage" + std::to_string(i), noise));
    const size_t at = std::uniform_int_distribution<size_t>(0, save.size() - 1)(rng);
    out.push_back(text("GarbageInside" + std::to_string(i), save.substr(0, at) + noise + save.substr(at)));
  }
  // Numbers no play can make, for every kind of key.
  for (const char* v : {"2147483647", "-2147483648", "99999999999999999999", "-5", "1e308", "nan", "abc", ""}) {
    const std::string tag = std::string(v).empty() ? "Empty" : v[0] == '-' ? "Minus" + std::string(v + 1) : v;
    for (const char* key : {"marcador", "ok", "review", "pantallas"})
      out.push_back(text(std::string(key) + "_" + tag, withValue(save, key, v)));
  }
  for (const char* v : {"0", "9999", "-5", "abc", "301", "1.5"})
    out.push_back(text(std::string("Level_") + (v[0] == '-' ? "Minus5" : v), withValue(save, "level", v)));
  out.push_back(text("LevelStateThree", replaced(save, "\n05=2\n", "\n05=3\n")));
  out.push_back(text("NoGlobals", replaced(save, "[GLOBALES]\n", "")));
  out.push_back(text("NoData", save.substr(0, save.find("[Datos]"))));
  out.push_back(text("OnlyData", save.substr(save.find("[Datos]"))));
  out.push_back(text("DuplicateKeys", replaced(save, "level=42\n", "level=42\nlevel=7\nup=0\n")));
  out.push_back(text("DuplicateSections", save + "[GLOBALES]\nlevel=3\n"));
  out.push_back(text("UnterminatedSection", replaced(save, "[Datos]", "[Datos")));
  out.push_back(text("GridNegativeMisses", replaced(save, "G1:300x8:1,1,1,1,1,5,1,1", "G1:300x8:1,1,1,1,1,5,-100,1")));
  out.push_back(text("GridFlagsWithoutCount", replaced(save, "G1:300x8:1,1,1,1,1,5", "G1:300x8:1,1,1,1,1,0")));
  out.push_back(text("GridWrongSize", replaced(save, "G1:300x8:", "G1:299x8:")));
  out.push_back(text("CrLfLines", [&] {
    std::string t;
    for (char c : save) t += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return t;
  }()));
  out.push_back(text("Bom", "\xEF\xBB\xBF" + save));
  out.push_back(text("Empty", ""));
  out.push_back({"Directory", [](const fs::path& dir) { fs::create_directory(dir / "save.ini"); }, true});
  out.push_back(
      {"SymlinkToNowhere", [](const fs::path& dir) { fs::create_symlink(dir / "nowhere", dir / "save.ini"); }});
  // Valid saves far larger than the game writes: the progress is read all the same.
  out.push_back(text("OversizedValid", [&] {
    std::string padding;
    for (int i = 0; i < 10000; ++i) padding += "extra" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    return replaced(save, "[Datos]\n", padding + "[Datos]\n");
  }()));
  out.push_back(text("MegabyteLine", replaced(save, "[Datos]\n", "pad=" + std::string(1u << 20, 'p') + "\n[Datos]\n")));
  out.push_back(
      {"OverTheCap", [save](const fs::path& dir) { write(dir, save + std::string(5u << 20, '#') + "\n"); }, true});
  return out;
}

class DamagedSave : public ::testing::TestWithParam<Damage> {};

// Start, open the next level, a miss on the top copy and a tap on a find of
// level 42, then let the saves happen.
const std::string kPlay = "until rStart\ntap 240 420\nuntil rPlay max 400\nwait 121\ntap 30 150\nwait 2\nwait 100\n";

TEST_P(DamagedSave, PlaysOnAndKeepsWhatThePlayerEarned) {
  Scratch s;
  const fs::path storage = s.dir() / "storage";
  fs::create_directories(storage);
  GetParam().make(storage);
  const std::string before = fs::is_regular_file(storage / "save.ini") ? slurp(storage / "save.ini") : "";

  const GameRun run = runGame(s, kPlay, "--storage " + storage.string());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_TRUE(run.state.is_object());

  const auto& nivel = run.state["nivel"];
  const auto& grid = run.state["grid"];
  for (int l = 1; l <= 300; ++l) {
    const auto& col = grid[l - 1];
    int flags = 0;
    for (int d = 0; d < 5; ++d) flags += col[d].get<int>();
    const int state = nivel[l - 1], found = col[5], misses = col[6], hints = col[7];
    ASSERT_TRUE(state == 1 || state == 2) << "level " << l;
    ASSERT_TRUE(found >= 0 && found <= 5 && misses >= 0 && misses <= 3 && hints >= 0 && hints <= 3) << col.dump();
    ASSERT_EQ(found, state == 2 ? 5 : flags) << "level " << l << " " << col.dump();
  }
  const int level = run.state["globals"]["level"];
  EXPECT_TRUE(level >= 0 && level <= 301) << level;
  if (!GetParam().unreadable) {
    for (int l : completeIn(before)) EXPECT_EQ(nivel[l - 1], 2) << "level " << l << " was complete in the file";
    return;
  }
  // Kept whole in the storage folder (where it was, or aside), never replaced by a fresh save.
  bool kept = false;
  for (const auto& e : fs::directory_iterator(storage)) {
    const std::string name = e.path().filename().string();
    if (name.find("unreadable") == std::string::npos && name != "save.ini") continue;
    kept = kept || fs::is_directory(e.path()) || (fs::is_regular_file(e.path()) && fs::file_size(e.path()) > 200000);
  }
  EXPECT_TRUE(kept) << "the unreadable save is gone";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSave, ::testing::ValuesIn(damages()), [](const auto& info) {
  std::string n;
  for (char c : info.param.name) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
});

// A storage folder the game may not write to: it plays, and the save stays as it was.
TEST(DamagedSave, AReadOnlyStorageFolderPlaysAndKeepsTheSave) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder; run as a user to see this case";
  Scratch s;
  const fs::path storage = s.dir() / "storage";
  fs::create_directories(storage);
  std::ofstream(storage / "save.ini") << playerSave();
  chmod(storage.c_str(), 0555);
  const GameRun run = runGame(s, kPlay, "--storage " + storage.string());
  chmod(storage.c_str(), 0755);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(slurp(storage / "save.ini"), playerSave());
}

}  // namespace
}  // namespace ts::test
