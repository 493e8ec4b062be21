// The random soak: a seeded random player drives the whole game across every
// screen for many frames, restarting it from its own save whenever it ends,
// while the state's invariants are checked at the end of every frame.
//
// TS_SOAK_FRAMES sets the length (100000 by default); scripts/soak.sh runs a
// long one under the sanitizers. TS_SOAK_DUMP=1 prints the last events of the
// run that broke an invariant, and the save it started from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Control.h"
#include "core/GameState.h"
#include "core/Invariants.h"
#include "core/Rooms.h"
#include "tests/soak/RandomPlayer.h"
#include "tests/support/GameSession.h"

namespace ts::test {
namespace {

long soakFrames() {
  const char* env = std::getenv("TS_SOAK_FRAMES");
  const long n = env ? std::atol(env) : 0;
  return n > 0 ? n : 100000;
}

struct Violations {
  std::vector<std::string> seen;
  void add(const Runtime& rt, const std::string& problem) {
    if (seen.size() < 20)
      seen.push_back("frame " + std::to_string(rt.frame()) + " on " + rt.roomName() + ": " + problem);
  }
};

// The invariants, checked once the save is loaded (the splash loads it).
void addInvariants(Runtime& rt, Violations& v) {
  rt.addFrameCheck("progress", [&rt, &v] {
    if (rt.roomName() != kSplashRoom)
      if (std::string p = checkProgress(gs(rt)); !p.empty()) v.add(rt, p);
    return std::string();
  });
  rt.addFrameCheck("finds counted", [&rt, &v] {
    const oControl* c = control();
    if (rt.roomName() != kSplashRoom && c)
      if (std::string p = checkFindCount(gs(rt), c->framesLeft("onFound") > 0); !p.empty()) v.add(rt, p);
    return std::string();
  });
}

// Where the screen's objects stand, for the player to aim at.
std::vector<RandomPlayer::Point> objectsOf(const Runtime& rt) {
  std::vector<RandomPlayer::Point> out;
  for (const Instance* i : rt.allOf<Instance>()) out.push_back({i->x, i->y});
  return out;
}

TEST(Soak, ARandomPlayerKeepsEveryInvariantOnEveryScreen) {
  // Saves sync to disk, hundreds of them here: keep the storage in memory.
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec)) setenv("TMPDIR", "/dev/shm", 1);
  const long total = soakFrames();
  RandomPlayer player(20261223);
  Violations violations;
  std::set<std::string> screens;
  std::string save;
  long frames = 0;
  int runs = 0;
  while (frames < total && violations.seen.empty()) {
    GameSession::Setup setup;
    setup.saveIni = save;
    setup.network = runs % 2 == 1;
    GameSession game(setup, [&violations](Runtime& rt) { addInvariants(rt, violations); });
    game.dialogs().setFallback([&player](const std::string&) { return player.answer(); });
    ++runs;
    while (frames + game.rt().frame() < total && !game.rt().ended() && violations.seen.empty()) {
      for (const std::string& cmd : player.turn(objectsOf(game.rt()))) game.run(cmd);
      screens.insert(game.rt().roomName());
      if (::testing::Test::HasFailure()) return;
    }
    if (!violations.seen.empty() && std::getenv("TS_SOAK_DUMP")) {
      const auto& ev = game.host().log.events();
      for (size_t i = ev.size() > 80 ? ev.size() - 80 : 0; i < ev.size(); ++i)
        std::fprintf(stderr, "%s\n", ev[i].dump().c_str());
      std::fprintf(stderr, "save before this run:\n%s\n", setup.saveIni.substr(0, 600).c_str());
    }
    frames += game.rt().frame();
    save = game.saveText();  // the next run starts where this one ended
  }
  for (const std::string& v : violations.seen) ADD_FAILURE() << v;
  for (const char* room : {kStartRoom, kPlayRoom, kLevelRoom, kOptionRoom, kStatRoom, kMoreRoom})
    EXPECT_TRUE(screens.count(room)) << "the random player never reached " << room;
  std::printf("soak: %ld frames in %d runs, %zu screens\n", frames, runs, screens.size());
}

}  // namespace
}  // namespace ts::test
