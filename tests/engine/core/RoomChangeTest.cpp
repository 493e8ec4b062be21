/*
 * Takes a runtime through room changes, a room restart, a game restart and the end of the game,
 * and checks which instances survive and which events they get. SetUp has already started room
 * "first", so its start events are in the shared trace when a test body begins. A requested change
 * is carried out by a later frame, not by the call, so the tests make the request, run frames and
 * then look.
 */
#include "RuntimeFixture.h"

namespace ts::test {
namespace {

class Keeper : public Tracer {
 public:
  Keeper() : Tracer("keeper") { persistent = true; }
};

class RoomChanges : public RuntimeTest {
 protected:
  void SetUp() override {
    rt.defineObject<Keeper>("oKeeper");
    rt.defineObject<Tracer>("oA", std::string("a"));
    rt.defineObject<Tracer>("oB", std::string("b"));
    rt.defineRoom({"first", 480, 800, {}, {{"oKeeper", 0, 0}, {"oA", 1, 2}}});
    rt.defineRoom({"second", 480, 800, {}, {{"oB", 0, 0}}});
    rt.setFirstRoom("first");
    int* starts = &gameStarts;
    // Set before start(), so the first start counts too: 1 after SetUp, 2 after a game restart.
    rt.setGameStart([starts] { ++*starts; });
    rt.start();
  }
  int gameStarts = 0;
};

TEST_F(RoomChanges, LayoutIsCreatedInOrderThenEveryoneGetsRoomStart) {
  EXPECT_EQ(trace(), (std::vector<std::string>{"keeper:create", "a:create", "keeper:roomStart", "a:roomStart"}));
  EXPECT_EQ(gameStarts, 1);
  Instance* a = rt.find("oA");
  EXPECT_EQ(a->x, 1);
  EXPECT_EQ(a->y, 2);
}

TEST_F(RoomChanges, GotoRemovesAllButPersistentWithTheirActions) {
  Instance* keeper = rt.find("oKeeper");
  keeper->schedule("tick", 3);
  rt.find("oA")->schedule("tick", 2);  // due after the change
  rt.gotoRoom("second");
  trace().clear();
  frames(4);
  EXPECT_EQ(rt.roomName(), "second");
  EXPECT_EQ(rt.count("oA"), 0);
  EXPECT_EQ(rt.find("oKeeper"), keeper);
  // a's pending action died with it; the keeper's kept counting.
  EXPECT_EQ(traced("action"), (std::vector<std::string>{"keeper"}));
  EXPECT_EQ(log.events().front()["kind"], "screen");
  EXPECT_EQ(log.events().front()["to"], "second");
  EXPECT_EQ(log.events().front()["how"], "open");
}

TEST_F(RoomChanges, RestartRebuildsTheLayoutAndRunsRoomStartAgain) {
  Instance* oldA = rt.find("oA");
  rt.restartRoom();
  trace().clear();
  frames(1);
  EXPECT_EQ(rt.roomName(), "first");
  EXPECT_NE(rt.find("oA"), oldA);
  // The persistent keeper survives and the layout creates a second one, so roomStart reaches two
  // keepers and then the new a.
  EXPECT_EQ(traced("roomStart"), (std::vector<std::string>{"keeper", "keeper", "a"}));
}

TEST_F(RoomChanges, GameRestartRemovesEverythingAndStartsAgain) {
  rt.gotoRoom("second");
  frames(1);
  rt.restartGame();
  frames(1);
  EXPECT_EQ(rt.roomName(), "first");
  // Persistence does not outlast a game restart: a surviving keeper plus the one from the layout
  // would make 2.
  EXPECT_EQ(rt.count("oKeeper"), 1);
  EXPECT_EQ(gameStarts, 2);
  EXPECT_EQ(log.events().back()["how"], "game-restart");
}

TEST_F(RoomChanges, EndStopsTheFrames) {
  rt.endGame();
  frames(1);
  EXPECT_TRUE(rt.ended());
  const auto before = rt.frame();
  frames(1);
  EXPECT_EQ(rt.frame(), before);
}

TEST_F(RoomChanges, LastRequestOfAFrameWins) {
  rt.gotoRoom("second");
  rt.restartRoom();
  frames(1);
  // Had the goto been carried out at once, the restart would have rebuilt "second".
  EXPECT_EQ(rt.roomName(), "first");
}

TEST_F(RoomChanges, ViewsAreResetAtEveryScreenStart) {
  rt.views()[1].visible = true;
  rt.views()[0].region.y = 300;
  rt.gotoRoom("second");
  frames(1);
  EXPECT_FALSE(rt.views()[1].visible);
  EXPECT_EQ(rt.views()[0].region.y, 0);
}

}  // namespace
}  // namespace ts::test
