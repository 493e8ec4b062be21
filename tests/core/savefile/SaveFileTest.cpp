#include "core/SaveFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/SaveRanges.h"
#include "engine/EventLog.h"
#include "engine/Runtime.h"
#include "engine/storage/Storage.h"
#include "tests/engine/storage/ScratchDir.h"

namespace ts {
namespace {

// A runtime with just a log and a storage folder: all the save file needs.
class SaveFileTest : public ::testing::Test {
 protected:
  SaveFileTest() : storage(dir.path(), &log), rt(services()) { resetGameState(); }
  ~SaveFileTest() override { resetGameState(); }

  Services services() {
    Services s;
    s.log = &log;
    s.storage = &storage;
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
    SaveFile save;
    save.writeGrid();
    save.write("ok", 3);
  }  // closed by going out of scope
  SaveFile second;
  second.write("marcador", 88);
  second.close();
  const auto events = saves();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["keys"], nlohmann::json({"objetos", "ok"}));
  EXPECT_EQ(events[1]["keys"], nlohmann::json({"marcador"}));
  loadSave();
  EXPECT_EQ(gs().ok, 3);
  EXPECT_EQ(gs().score, 88);
}

}  // namespace
}  // namespace ts
