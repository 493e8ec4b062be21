// Two games side by side in one process: each run owns its game state, its
// services and its save file, so frames of one never change the other, and
// each ends as it would have alone.
#include <gtest/gtest.h>

#include "core/SaveFile.h"
#include "tests/support/GameSession.h"

namespace ts::test {
namespace {

const std::string kSave = "[GLOBALES]\nlevel=7\nmarcador=880\n";

// What the run has made of the game, without the scratch folder's name.
nlohmann::json game(const GameSession& g) {
  const nlohmann::json s = g.state();
  return {{"frame", s["frame"]}, {"screen", s["screen"]},       {"globals", s["globals"]},
          {"nivel", s["nivel"]}, {"instances", s["instances"]}, {"scheduled", s["scheduled"]}};
}

TEST(TwoGames, RunSideBySideEachAsItWouldAlone) {
  nlohmann::json alone;
  {
    GameSession g({.saveIni = kSave});
    g.run("wait 130");
    alone = game(g);
  }
  GameSession a({.saveIni = kSave}), b;
  for (int i = 0; i < 130; ++i) {
    a.run("wait 1");
    b.run("wait 1");
  }
  EXPECT_EQ(game(a), alone);
  EXPECT_EQ(a.gs().level, 7);
  EXPECT_EQ(b.gs().level, 1);
  EXPECT_EQ(b.state()["globals"]["score"], 0);
  EXPECT_EQ(a.screens(), std::vector<std::string>{"open rStart"});
  EXPECT_EQ(b.screens(), std::vector<std::string>{"open rStart"});

  b.gs().level = 3;
  saveAll(b.rt());
  EXPECT_NE(b.saveText().find("level=3"), std::string::npos);
  EXPECT_NE(a.saveText().find("level=7"), std::string::npos) << "the other run's file is untouched";
  EXPECT_EQ(a.gs().level, 7);
}

}  // namespace
}  // namespace ts::test
