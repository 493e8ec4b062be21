#include "core/SaveFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/SaveRanges.h"
#include "engine/EventLog.h"
#include "engine/Runtime.h"
#include "engine/storage/IniFile.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Dialogs.h"
#include "tests/engine/storage/ScratchDir.h"
#include "tests/support/TestOs.h"

namespace ts {
namespace {

// A runtime with just a log and a storage folder: all the save file needs.
class SaveFileTest : public ::testing::Test {
 protected:
  SaveFileTest() : storage(dir.path(), &log), rt(services()) { makeGameState(rt); }

  GameState& gs() { return ts::gs(rt); }
  void loadSave() { ts::loadSave(rt); }
  void saveAll() { ts::saveAll(rt); }
  void resetGameState() { ts::resetGameState(rt); }

  Services services() {
    Services s;
    s.log = &log;
    s.storage = &storage;
    s.dialogs = &dialogs;
    s.os = &test::testOs();
    return s;
  }
  void writeSave(const std::string& text) { std::ofstream(dir.path() / "save.ini") << text; }
  std::string readFile(const std::string& name) const {
    std::ifstream in(dir.path() / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<nlohmann::json> saves() const {
    std::vector<nlohmann::json> out;
    for (auto& e : log.events())
      if (e["kind"] == "save") out.push_back(e);
    return out;
  }

  test::ScratchDir dir;
  EventLog log;
  Storage storage;
  ScriptedDialogs dialogs{&log};
  Runtime rt;
};

struct KeyCase {
  int level;
  const char* key;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.level; }

class LevelKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(LevelKeys, HaveALeadingZeroOnlyBelowTen) { EXPECT_EQ(levelKey(GetParam().level), GetParam().key); }

INSTANTIATE_TEST_SUITE_P(Edges, LevelKeys,
                         ::testing::Values(KeyCase{1, "01"}, KeyCase{9, "09"}, KeyCase{10, "10"}, KeyCase{99, "99"},
                                           KeyCase{100, "100"}, KeyCase{300, "300"}));

TEST_F(SaveFileTest, SaveAllWritesItsKeysInOrderInOneOpenAndClose) {
  saveAll();
  std::vector<std::string> expected = {"marcador", "level", "review", "pantallas", "up", "lose", "objetos"};
  for (int i = 1; i <= 9; ++i) expected.push_back("0" + std::to_string(i));
  for (int i = 10; i <= 300; ++i) expected.push_back(std::to_string(i));
  const auto events = saves();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["file"], "save.ini");
  EXPECT_EQ(events[0]["keys"].get<std::vector<std::string>>(), expected);
}

TEST_F(SaveFileTest, SaveAllReadsBackTheSameProgress) {
  GameState& g = gs();
  g.score = 1234;
  g.level = 301;
  g.review = 0;
  g.pantallas = 12;
  g.up = 7;
  g.lose = 3;
  g.nivel.fill(1);
  g.nivel[5] = 2;
  g.nivel[300] = 2;
  g.setGrid(5, row::kFoundCount, 5);
  g.setGrid(300, row::kHintsUsed, 3);
  saveAll();

  resetGameState();
  loadSave();
  EXPECT_EQ(g.score, 1234);
  EXPECT_EQ(g.level, 301);
  EXPECT_EQ(g.review, 0);
  EXPECT_EQ(g.pantallas, 12);
  EXPECT_EQ(g.up, 7);
  EXPECT_EQ(g.lose, 3);
  EXPECT_EQ(g.nivel[4], 1);
  EXPECT_EQ(g.nivel[5], 2);
  EXPECT_EQ(g.nivel[300], 2);
  EXPECT_EQ(g.gridAt(5, row::kFoundCount), 5);
  EXPECT_EQ(g.gridAt(300, row::kHintsUsed), 3);
  EXPECT_EQ(g.gridAt(4, row::kFoundCount), 0);
}

TEST_F(SaveFileTest, WithoutAFileEveryValueIsItsFirstRunValue) {
  GameState& g = gs();
  g.score = g.ok = g.up = 99;  // whatever was there before is replaced
  loadSave();
  EXPECT_EQ(g.level, 1);
  EXPECT_EQ(g.pantallas, 1);
  for (int v : {g.sonido, g.musica, g.vibrar, g.tuto, g.firsthint, g.firstzoom, g.daygame, g.review}) EXPECT_EQ(v, 1);
  for (int v : {g.score, g.hint, g.ok, g.no, g.up, g.lose}) EXPECT_EQ(v, 0);
  for (int i = 1; i <= kLevels; ++i) ASSERT_EQ(g.nivel[i], 1) << "level " << i;
  EXPECT_TRUE(saves().empty()) << "reading writes nothing";
}

TEST_F(SaveFileTest, PresentKeysKeepTheirValueZeroIncludedMissingOnesTakeFirstRunValues) {
  writeSave(
      "[GLOBALES]\nreview=0\nsonido=0\ntuto=0\nlevel=20\nmarcador=880\n05=2\n1=2\n"
      "[Datos]\n");
  loadSave();
  const GameState& g = gs();
  EXPECT_EQ(g.review, 0);
  EXPECT_EQ(g.sonido, 0);
  EXPECT_EQ(g.tuto, 0);
  EXPECT_EQ(g.level, 20);
  EXPECT_EQ(g.score, 880);
  EXPECT_EQ(g.nivel[5], 2);
  EXPECT_EQ(g.nivel[1], 1) << "a key \"1\" is not level 1's";
  EXPECT_EQ(g.musica, 1);
  EXPECT_EQ(g.vibrar, 1);
  EXPECT_EQ(g.daygame, 1);
  EXPECT_EQ(g.firsthint, 1);
  EXPECT_EQ(g.pantallas, 3) << "the page that shows level 20";
}

struct PageCase {
  const char* levelLine;
  int page;
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << '\'' << c.levelLine << '\''; }

class MissingPage : public SaveFileTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(MissingPage, IsThePageOfTheLevel) {
  writeSave(std::string("[GLOBALES]\n") + GetParam().levelLine + "\n");
  loadSave();
  EXPECT_EQ(gs().pantallas, GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(Levels, MissingPage,
                         ::testing::Values(PageCase{"", 1}, PageCase{"level=8", 1}, PageCase{"level=9", 2},
                                           PageCase{"level=296", 37}, PageCase{"level=297", 38},
                                           PageCase{"level=301", 38}, PageCase{"level=0", 1}));

TEST_F(SaveFileTest, ValuesThatAreNoWholeNumberDoNotBreakTheLoad) {
  writeSave("[GLOBALES]\nlevel=abc\nmarcador=1e300\nok=-1e300\nno=nan\nup=2.7\n");
  loadSave();
  const GameState& g = gs();
  EXPECT_EQ(g.level, 1);
  EXPECT_EQ(g.score, kMaxScore) << "clamped to the most a game can score";
  EXPECT_EQ(g.ok, 0) << "clamped to its range";
  EXPECT_EQ(g.no, 0);
  EXPECT_EQ(g.up, 2);
}

TEST_F(SaveFileTest, AnUnreadableGridIsKeptAsideAndLeavesTheGridAtZero) {
  const std::string damaged = "[GLOBALES]\nlevel=4\n[Datos]\nobjetos=G1:300x8:1,1,1\n";
  writeSave(damaged);
  gs().setGrid(1, row::kFoundCount, 5);  // what was in memory must not survive either
  loadSave();
  for (int lvl = 1; lvl <= kLevels; ++lvl)
    for (int r = 0; r < kGridRows; ++r) ASSERT_EQ(gs().gridAt(lvl, r), 0) << lvl << "," << r;
  EXPECT_EQ(gs().level, 4) << "the rest of the file still loads";
  EXPECT_EQ(readFile("save.ini.damaged-1"), damaged);
  EXPECT_EQ(readFile("save.ini"), damaged) << "the load itself writes nothing";

  // A later damaged file never replaces the copy of an earlier one.
  const std::string other = "[Datos]\nobjetos=garbage\n";
  writeSave(other);
  loadSave();
  EXPECT_EQ(readFile("save.ini.damaged-1"), damaged);
  EXPECT_EQ(readFile("save.ini.damaged-2"), other);
}

TEST_F(SaveFileTest, AGoodFileMakesNoDamagedCopy) {
  saveAll();
  loadSave();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "save.ini.damaged-1"));
}

TEST_F(SaveFileTest, EachWriteIsOneOpenAndCloseWithItsKeysInOrder) {
  {
    SaveFile save(rt);
    save.writeGrid();
    gs().no = 3;
    save.write(&GameState::no);
  }  // closed by going out of scope
  SaveFile second(rt);
  gs().score = 88;
  second.write(&GameState::score);
  second.close();
  const auto events = saves();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["keys"], nlohmann::json({"objetos", "no"}));
  EXPECT_EQ(events[1]["keys"], nlohmann::json({"marcador"}));
  resetGameState();
  loadSave();
  EXPECT_EQ(gs().no, 3);
  EXPECT_EQ(gs().score, 88);
}

// The grid text with these levels' columns; every other cell 0.
std::string gridWith(const std::map<int, std::array<int, kGridRows>>& columns) {
  std::string out = "G1:300x8:";
  for (int lvl = 1; lvl <= kLevels; ++lvl) {
    auto it = columns.find(lvl);
    for (int r = 0; r < kGridRows; ++r) {
      out += std::to_string(it == columns.end() ? 0 : it->second[r]);
      if (lvl != kLevels || r != kGridRows - 1) out += ',';
    }
  }
  return out;
}

struct DamagedCase {
  const char* name;
  std::string globals;  // lines of "GLOBALES"
  std::map<int, std::array<int, kGridRows>> grid;
  int level;  // the level whose state is checked
  int nivel;
  std::array<int, kGridRows> column;
  int up;
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedSave : public SaveFileTest, public ::testing::WithParamInterface<DamagedCase> {};

// Every level loads into a state that play can reach: rows in range, the
// count agreeing with the flags, and a level with all five found completed.
TEST_P(DamagedSave, LoadsIntoAPlayableState) {
  const DamagedCase& c = GetParam();
  writeSave("[GLOBALES]\n" + c.globals + "[Datos]\nobjetos=" + gridWith(c.grid) + "\n");
  loadSave();
  const GameState& g = gs();
  EXPECT_EQ(g.nivel[c.level], c.nivel);
  for (int r = 0; r < kGridRows; ++r) EXPECT_EQ(g.gridAt(c.level, r), c.column[r]) << "row " << r;
  EXPECT_EQ(g.up, c.up);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSave,
    ::testing::Values(
        DamagedCase{
            "NegativeAndHugeRows", "", {{4, {-3, 7, 1, 0, 0, -7, -100, 1000}}}, 4, 1, {0, 1, 1, 0, 0, 2, 0, 3}, 0},
        DamagedCase{"FlagsWithoutTheirCount", "", {{4, {1, 0, 1, 0, 0, 0, 1, 0}}}, 4, 1, {1, 0, 1, 0, 0, 2, 1, 0}, 0},
        DamagedCase{"CountWithoutItsFlags", "", {{4, {0, 0, 0, 0, 0, 3, 0, 0}}}, 4, 1, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        // A win cut off before its results panel: complete, and counted.
        DamagedCase{"FiveFoundButOpen", "up=6\n", {{4, {1, 1, 1, 1, 1, 5, 2, 1}}}, 4, 2, {1, 1, 1, 1, 1, 5, 2, 1}, 7},
        DamagedCase{"FiveFlagsCountZero", "", {{4, {1, 1, 1, 1, 1, 0, 0, 0}}}, 4, 2, {1, 1, 1, 1, 1, 5, 0, 0}, 1},
        // ... then replayed from level select: the count ran on past five.
        DamagedCase{"CountTenAfterAReplay", "", {{4, {1, 1, 0, 0, 0, 10, 0, 0}}}, 4, 2, {1, 1, 0, 0, 0, 5, 0, 0}, 1},
        DamagedCase{"CompletedKeepsFive", "04=2\n", {{4, {0, 0, 0, 0, 0, 2, 1, 0}}}, 4, 2, {0, 0, 0, 0, 0, 5, 1, 0}, 0},
        DamagedCase{"LevelStateOutOfRange", "04=7\n05=-2\n", {}, 5, 1, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        DamagedCase{
            "UpNeverPastTheLevels", "up=300\n", {{4, {1, 1, 1, 1, 1, 5, 0, 0}}}, 4, 2, {1, 1, 1, 1, 1, 5, 0, 0}, 300}),
    [](const auto& info) { return std::string(info.param.name); });

// Every number of "GLOBALES" at either end of int comes back inside its range.
TEST_F(SaveFileTest, NumbersAtTheIntLimitsAreClampedToTheirRange) {
  for (const char* extreme : {"2147483647", "-2147483648", "1e30", "-1e30"}) {
    SCOPED_TRACE(extreme);
    std::string globals;
    for (const GameField& n : kGameFields)
      if (n.saveKey) globals += std::string(n.saveKey) + "=" + extreme + "\n";
    writeSave("[GLOBALES]\n" + globals);
    loadSave();
    const bool top = extreme[0] != '-';
    for (const GameField& n : kGameFields) {
      if (!n.saveKey) continue;
      // `ok` is also held to the finds the grid holds, none here.
      const int hi = n.member == &GameState::ok ? 0 : n.hi;
      EXPECT_EQ(gs().*n.member, top ? hi : n.lo) << n.saveKey;
    }
  }
}

// A find count beyond what the grid holds would send the Play button to the
// other games as if every difference were found.
TEST_F(SaveFileTest, OkIsNeverMoreThanTheFindsTheGridHolds) {
  Grid grid(kLevels, kGridRows);
  for (int d = 0; d < 3; ++d) grid.set(9, d, 1);
  grid.set(9, row::kFoundCount, 3);
  for (const auto& [ok, expected] : {std::pair{"1500", 8}, {"2", 2}, {"8", 8}}) {
    writeSave(std::string("[GLOBALES]\nok=") + ok + "\n01=2\n[Datos]\nobjetos=" + grid.toString() + "\n");
    loadSave();
    EXPECT_EQ(gs().ok, expected) << ok;
  }
}

TEST_F(SaveFileTest, SumsStopAtTheTopOfTheirRange) {
  for (const GameField& n : kGameFields) {
    SCOPED_TRACE(n.name);
    EXPECT_EQ(addInRange(n.hi, 1, n.member), n.hi);
    EXPECT_EQ(addInRange(n.hi - 1, 1, n.member), n.hi);
    EXPECT_EQ(addInRange(n.lo, -1, n.member), n.lo);
  }
}

// A row copied without being edited would save one value under two keys, or
// two values under one name of the automation state.
TEST_F(SaveFileTest, EachGameFieldHasItsOwnNameKeyAndValue) {
  std::set<std::string> names, keys;
  std::vector<int GameState::*> members;
  for (const GameField& n : kGameFields) {
    EXPECT_TRUE(names.insert(n.name).second) << n.name;
    EXPECT_EQ(std::count(members.begin(), members.end(), n.member), 0) << n.name;
    members.push_back(n.member);
    if (n.saveKey) {
      EXPECT_TRUE(keys.insert(n.saveKey).second) << n.saveKey;
    }
    EXPECT_LE(n.lo, n.firstRun) << n.name;
    EXPECT_GE(n.hi, n.firstRun) << n.name;
  }
}

// A section line without its "]" loses only itself; the next save writes
// no section name that runs over two lines.
TEST_F(SaveFileTest, AnUnterminatedSectionLineLosesOnlyItself) {
  writeSave("[GLOBALES]\nlevel=20\n[Datos\nmarcador=880\nup=3\n");
  loadSave();
  EXPECT_EQ(gs().score, 880);
  EXPECT_EQ(gs().up, 3);
  saveAll();
  EXPECT_EQ(readFile("save.ini").find("[Datos\n"), std::string::npos) << readFile("save.ini");
  resetGameState();
  loadSave();
  EXPECT_EQ(gs().score, 880);
  EXPECT_EQ(gs().level, 20);
}

struct AsideCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};
void PrintTo(const AsideCase& c, std::ostream* os) { *os << c.name; }

class SaveKeptAside : public SaveFileTest, public ::testing::WithParamInterface<AsideCase> {};

// A save file that is there but cannot be read is never written over: it is
// moved aside whole, the player is told once, and the run starts afresh.
TEST_P(SaveKeptAside, WhenItCannotBeRead) {
  const auto file = dir.path() / "save.ini";
  GetParam().make(file);
  const auto before = std::filesystem::is_regular_file(file) ? readFile("save.ini") : std::string();
  loadSave();
  EXPECT_EQ(gs().level, 1);
  const auto aside = dir.path() / "save.ini.unreadable-1";
  ASSERT_TRUE(std::filesystem::exists(aside));
  if (!before.empty()) {
    EXPECT_EQ(readFile("save.ini.unreadable-1"), before);
  }
  int boxes = 0;
  for (auto& e : log.events())
    if (e["kind"] == "box") {
      ++boxes;
      EXPECT_NE(e["text"].get<std::string>().find("save.ini.unreadable-1"), std::string::npos);
    }
  EXPECT_EQ(boxes, 1);
  saveAll();
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_TRUE(std::filesystem::exists(aside)) << "the first save leaves it alone";
}

INSTANTIATE_TEST_SUITE_P(Files, SaveKeptAside,
                         ::testing::Values(AsideCase{"NotAFile",
                                                     [](const auto& f) { std::filesystem::create_directory(f); }},
                                           AsideCase{"OverTheSizeCap",
                                                     [](const auto& f) {
                                                       std::ofstream(f)
                                                           << "[GLOBALES]\nlevel=267\n;"
                                                           << std::string(IniFile::kMaxFileSize, 'x') << "\n";
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFileTest, DamagedCopiesKeepOnlyTheNewestThree) {
  for (int start = 1; start <= 5; ++start) {
    writeSave("[Datos]\nobjetos=damaged " + std::to_string(start) + "\n");
    loadSave();
    loadSave();  // the same file met again is not copied again
  }
  for (int n = 1; n <= 2; ++n)
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ("save.ini.damaged-" + std::to_string(n))));
  for (int n = 3; n <= 5; ++n)
    EXPECT_EQ(readFile("save.ini.damaged-" + std::to_string(n)),
              "[Datos]\nobjetos=damaged " + std::to_string(n) + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "save.ini.damaged-6"));
  int removals = 0;
  for (auto& e : log.events())
    if (e["kind"] == "log" && e["text"].get<std::string>().find("removed") != std::string::npos) ++removals;
  EXPECT_EQ(removals, 2);
}

TEST_F(SaveFileTest, StartUpRemovesOnlyOurStaleTemporaries) {
  for (const char* name : {"save.ini.tmp-123", "save.ini.tmp-4567", "save.ini.tmp-12a", "save.ini.tmp-", "other.tmp-1"})
    std::ofstream(dir.path() / name) << "x";
  std::filesystem::create_directory(dir.path() / "save.ini.tmp-99");
  loadSave();
  for (const char* gone : {"save.ini.tmp-123", "save.ini.tmp-4567"})
    EXPECT_FALSE(std::filesystem::exists(dir.path() / gone));
  for (const char* kept : {"save.ini.tmp-12a", "save.ini.tmp-", "other.tmp-1", "save.ini.tmp-99"})
    EXPECT_TRUE(std::filesystem::exists(dir.path() / kept)) << kept;
}

// Keys the game does not know are carried along in a file of normal size, and
// dropped by the first save of a file far larger than the game writes.
TEST_F(SaveFileTest, UnknownKeysOfAHugeFileAreNotCarriedForward) {
  for (int unknown : {10, 4000}) {
    SCOPED_TRACE(unknown);
    std::string globals = "[GLOBALES]\nlevel=9\n";
    for (int i = 0; i < unknown; ++i) globals += "junk" + std::to_string(i) + "=1\n";
    writeSave(globals + "[Other]\nk=1\n");
    loadSave();
    SaveFile save(rt);
    save.write(&GameState::no);
    save.close();
    const std::string after = readFile("save.ini");
    EXPECT_NE(after.find("level=9"), std::string::npos);
    const bool huge = unknown > 1000;
    EXPECT_EQ(after.find("junk1=") == std::string::npos, huge);
    EXPECT_EQ(after.find("[Other]") == std::string::npos, huge);
  }
}

// A save padded far past anything the game writes (unknown keys, an unknown
// line of a megabyte) still gives the player's progress; what the game does
// not know leaves it at the first save, with a line that says so.
TEST_F(SaveFileTest, AValidSaveOfAnySizeUnderTheCapKeepsTheProgress) {
  std::string unknownKeys, hugeLine = "pad=" + std::string(1u << 20, 'p') + "\n";
  for (int i = 0; i < 10000; ++i) unknownKeys += "extra" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  for (const std::string& padding : {unknownKeys, hugeLine}) {
    resetGameState();
    log.clear();
    writeSave("[GLOBALES]\nlevel=42\nmarcador=1234\n07=2\n" + padding + "[Datos]\nobjetos=" + [] {
      Grid grid(kLevels, kGridRows);  // level 7: its five differences found
      for (int row = 0; row < 5; ++row) grid.set(6, row, 1);
      grid.set(6, 5, 5);
      return grid.toString();
    }() + "\n");
    ASSERT_GT(std::filesystem::file_size(dir.path() / "save.ini"), 64u << 10);
    loadSave();
    EXPECT_EQ(gs().level, 42);
    EXPECT_EQ(gs().score, 1234);
    EXPECT_EQ(gs().nivel[7], 2);
    EXPECT_EQ(gs().grid.get(6, 5), 5);
    SaveFile save(rt);
    gs().no = 1;
    save.write(&GameState::no);
    save.close();
    const std::string after = readFile("save.ini");
    EXPECT_NE(after.find("level=42"), std::string::npos);
    EXPECT_EQ(after.find("extra1="), std::string::npos);
    EXPECT_EQ(after.find("pad="), std::string::npos);
    int dropped = 0;
    for (auto& e : log.events())
      if (e["kind"] == "log" && e["text"].get<std::string>().find("does not know dropped") != std::string::npos)
        ++dropped;
    EXPECT_EQ(dropped, 1);
  }
}

// A save that cannot be written (here the name its temporary copy takes is
// a folder, which fails for every user, root included): the player hears of
// it once, with the reason; each failure is logged; every save still tries.
TEST_F(SaveFileTest, AFailingSaveTellsThePlayerOnceAndKeepsTrying) {
  loadSave();
  const auto blocker = dir.path() / ("save.ini.tmp-" + std::to_string(::getpid()));
  std::filesystem::create_directory(blocker);
  saveAll();
  for (int i = 0; i < 2; ++i) {
    SaveFile save(rt);
    gs().no = i;
    save.write(&GameState::no);
  }
  std::vector<std::string> boxes, lines;
  for (auto& e : log.events()) {
    if (e["kind"] == "box") boxes.push_back(e["text"]);
    if (e["kind"] == "log") lines.push_back(e["text"]);
  }
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("cannot be saved"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find(std::strerror(EISDIR)), std::string::npos) << boxes[0];
  EXPECT_EQ(lines, std::vector<std::string>(3, "save.ini could not be written: " + std::string(std::strerror(EISDIR))));
  for (auto& e : saves()) EXPECT_EQ(e["why"], std::strerror(EISDIR));
  std::filesystem::remove(blocker);
  SaveFile save(rt);
  gs().no = 7;
  save.write(&GameState::no);
  save.close();
  EXPECT_NE(readFile("save.ini").find("no=7"), std::string::npos);
}

// A file that lost its first header still holds its keys above the next one.
TEST_F(SaveFileTest, AFileWithoutItsFirstHeaderGivesItsKeys) {
  writeSave("level=42\nmarcador=1234\n07=2\n[Datos]\nobjetos=" + Grid(kLevels, kGridRows).toString() + "\n");
  loadSave();
  EXPECT_EQ(gs().level, 42);
  EXPECT_EQ(gs().score, 1234);
  EXPECT_EQ(gs().nivel[7], 2);
}

TEST_F(SaveFileTest, AFullSaveIsFarBelowTheSizeCaps) {
  GameState& g = gs();
  for (const GameField& n : kGameFields)
    if (n.saveKey) g.*n.member = n.hi == kAsRead.hi ? 1 : n.hi;
  g.score = kMaxScore;
  g.nivel.fill(2);
  for (int lvl = 1; lvl <= kLevels; ++lvl)
    for (int r = 0; r < kGridRows; ++r) g.setGrid(lvl, r, gridRowRange(r).hi);
  saveAll();
  for (const GameField& n : kGameFields) {
    if (!n.saveKey) continue;
    SaveFile save(rt);
    save.write(n.member);
  }
  const auto size = std::filesystem::file_size(dir.path() / "save.ini");
  EXPECT_LT(size * 2, 16u << 10) << "the size over which unknown keys are dropped";
  EXPECT_LT(size * 8, IniFile::kMaxFileSize);
}

}  // namespace
}  // namespace ts
