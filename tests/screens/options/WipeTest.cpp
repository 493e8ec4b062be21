// The wipe of all progress: yes returns the game to its very first start,
// no keeps everything.
#include <gtest/gtest.h>

#include <filesystem>

#include "screens/OptionsScreen.h"
#include "tests/screens/MenuSession.h"

namespace ts::test {
namespace {

// What a game knows of itself: the game-wide values, level states and grid.
json knowledge(const json& state) { return {state["globals"], state["nivel"], state["grid"]}; }

// A save with progress everywhere: counters, settings, a completed level, finds.
std::string progress() {
  Grid grid = gridWith(1, 5, 0, 2);
  // Level 6 gets a single find, and its count cell is set to match. With the five of the completed
  // level 1 this makes the ok=6 written below.
  grid.set(6, 0, 1);
  grid.set(6, row::kFoundCount, 1);
  return saveFile(
      "marcador=640\nlevel=7\nup=1\nok=6\nno=2\nlose=1\nhint=2\nsonido=0\nmusica=0\ntuto=0\n"
      "firsthint=0\nfirstzoom=0\nreview=4\npantallas=1\n01=2\n",
      grid);
}

// The reference comes from a session with no save file instead of a list of expected values, so it
// follows when a default changes.
json firstStart() {
  MenuSession fresh;
  return knowledge(fresh.g.state());
}

TEST(Wipe, YesStartsTheGameAsOnItsVeryFirstStart) {
  const json first = firstStart();
  GameSession::Setup setup;
  setup.saveIni = progress();
  MenuSession m(setup);
  // Without this difference the comparison at the end would hold even if the wipe did nothing.
  ASSERT_NE(knowledge(m.g.state()), first);
  m.open("rOption");
  m.mark();
  // The answer is set before the tap, because the question comes up while the game runs on from
  // it.
  m.answer(true);
  m.tapOn("oRestart");
  // The button acts five frames after the release, so nothing has happened until these have
  // passed.
  m.wait(5);
  const auto boxes = m.events("box");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]["text"], "Are you sure you want to restart? All saved data will be lost.");
  const auto saves = m.events("save");
  ASSERT_EQ(saves.size(), 1u);
  // The one save event is the deletion; writing a file of default values would not pass.
  EXPECT_TRUE(saves[0].contains("deleted"));
  EXPECT_EQ(m.screens(), std::vector<std::string>{"game-restart splash"});
  EXPECT_FALSE(std::filesystem::exists(m.g.storage() / "save.ini"));
  m.g.run("until rStart");
  EXPECT_EQ(knowledge(m.g.state()), first);
}

TEST(Wipe, YesWithNoSaveFileRestartsAllTheSame) {
  MenuSession m;
  // Removed behind the running game's back: there is nothing to delete, so no save event is
  // expected, but the restart must still come.
  std::filesystem::remove(m.g.storage() / "save.ini");
  m.open("rOption");
  m.mark();
  m.answer(true);
  m.tapOn("oRestart");
  m.wait(5);
  EXPECT_TRUE(m.events("save").empty());
  EXPECT_EQ(m.screens(), std::vector<std::string>{"game-restart splash"});
}

TEST(Wipe, NoRebuildsTheScreenAndKeepsEverything) {
  GameSession::Setup setup;
  setup.saveIni = progress();
  MenuSession m(setup);
  m.open("rOption");
  // Both snapshots are taken with the options screen already open, so that only what the tap and
  // the answer do can make a difference.
  const json before = knowledge(m.g.state());
  const std::string file = m.g.saveText();
  m.mark();
  m.answer(false);
  m.tapOn("oRestart");
  // Read straight after the tap, this is the frame of the release, from which the five frames to
  // the rebuild are counted.
  const long release = m.frame();
  m.wait(5);
  // The screen restarts, not the game, so the values in memory are kept and not loaded again.
  EXPECT_EQ(m.screens(), std::vector<std::string>{"restart rOption"});
  EXPECT_EQ(m.events("screen")[0]["frame"], release + 5);
  EXPECT_TRUE(m.events("save").empty());
  EXPECT_EQ(m.g.saveText(), file);
  EXPECT_EQ(knowledge(m.g.state()), before);
}

}  // namespace
}  // namespace ts::test
