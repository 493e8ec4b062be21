/*
 * Checks the order of work within one frame of the runtime: async events, scheduled actions,
 * input, step, draw and last the change of screen. Tracer objects add a line such as "a:step" to a
 * shared trace for each event they get. Each test that reads the trace clears it just before the
 * part it measures, so that events from its preparation do not count. The common set-up starts a
 * room with a single Tracer, whose lines therefore come first wherever creation order decides.
 */
#include "RuntimeFixture.h"

namespace ts::test {
namespace {

class FrameOrder : public RuntimeTest {
 protected:
  void SetUp() override {
    // The box covers the point 10, 10 that the first test presses, without which no release of its
    // own would be traced.
    rt.defineObject<Tracer>("oA", std::string("a"), 0, RectD{0, 0, 100, 100});
    rt.defineRoom({"r1", 480, 800, {}, {{"oA", 0, 0}}});
    rt.setFirstRoom("r1");
    rt.start();
  }
};

TEST_F(FrameOrder, PhasesRunInTheDocumentedOrder) {
  Instance* a = rt.find("oA");
  a->schedule("tick", 1);
  AsyncEvent ev;
  ev.kind = AsyncEvent::Kind::Social;
  rt.postAsync(ev);
  // A release is a change from the frame before, so the press needs a frame of its own. That frame
  // also uses up the action and the event queued above, which is why both are queued again.
  frames(1, 10, 10, true);  // press
  trace().clear();
  a->schedule("tick", 1);
  rt.postAsync(ev);
  frames(1, 10, 10, false, true);  // release and back key in the same frame
  const std::vector<std::string> expected = {"a:async",   "a:action", "a:release", "a:globalRelease",
                                             "a:backKey", "a:step",   "a:draw"};
  EXPECT_EQ(trace(), expected);
}

TEST_F(FrameOrder, ScreenChangeWaitsForTheEndOfTheFrame) {
  rt.defineObject<Tracer>("oB", std::string("b"));
  rt.defineRoom({"r2", 480, 800, {}, {{"oB", 0, 0}}});
  struct Goer : Instance {
    void step() override {
      rt().gotoRoom("r2");
      // Recorded right after the request, so it shows that the name of the room has not changed
      // yet.
      trace().push_back(std::string("still on ") + rt().roomName());
    }
  };
  rt.defineObject<Goer>("oGo");
  rt.create("oGo", 0, 0);
  trace().clear();
  frames(1);
  // The rest of the frame runs on the old screen; the new one starts after draw.
  const std::vector<std::string> expected = {"a:step", "still on r1", "a:draw", "b:create", "b:roomStart"};
  EXPECT_EQ(trace(), expected);
  EXPECT_EQ(rt.roomName(), "r2");
}

TEST_F(FrameOrder, DrawGoesDeepestFirstAndSkipsInvisible) {
  rt.defineObject<Tracer>("oNear", std::string("near"), -10);
  rt.defineObject<Tracer>("oFar", std::string("far"), 10);
  rt.defineObject<Tracer>("oHidden", std::string("hidden"), 5);
  rt.create("oNear", 0, 0);
  rt.create("oFar", 0, 0);
  // Hidden affects drawing only: the instance still gets its step, as the last check shows.
  rt.create("oHidden", 0, 0)->visible = false;
  trace().clear();
  frames(1);
  // Larger depth is drawn first, so 10, 0, -10 leaves the nearest on top. Steps ignore depth and
  // follow creation order.
  EXPECT_EQ(traced("draw"), (std::vector<std::string>{"far", "a", "near"}));
  EXPECT_EQ(traced("step"), (std::vector<std::string>{"a", "near", "far", "hidden"}));
}

TEST_F(FrameOrder, InstancesCreatedDuringAPhaseJoinFromTheNextPhase) {
  struct Spawner : Instance {
    void step() override {
      // Created in the middle of the step phase, so the new instance misses this step but is drawn
      // in the same frame.
      if (!done) rt().create("oLate", 0, 0);
      done = true;
    }
    bool done = false;
  };
  rt.defineObject<Spawner>("oSpawner");
  rt.defineObject<Tracer>("oLate", std::string("late"));
  rt.create("oSpawner", 0, 0);
  trace().clear();
  frames(1);
  EXPECT_EQ(traced("step"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(traced("draw"), (std::vector<std::string>{"a", "late"}));
}

TEST_F(FrameOrder, RemovedInstanceGetsNoFurtherEventsButFinishesItsHandler) {
  struct SelfRemover : Instance {
    void step() override {
      destroy();
      // The instance counts as removed at once, yet its memory must last until the handler
      // returns.
      trace().push_back(alive() ? "alive" : "removed, still running");
    }
  };
  rt.defineObject<SelfRemover>("oGone");
  rt.create("oGone", 0, 0);
  trace().clear();
  // The second frame would add another line if the removed instance were still stepped.
  frames(2);
  EXPECT_EQ(std::count(trace().begin(), trace().end(), "removed, still running"), 1);
  EXPECT_EQ(rt.count("oGone"), 0);
}

TEST_F(FrameOrder, ChangeKeepsIdAndPositionAndRunsTheNewCreate) {
  rt.defineObject<Tracer>("o0", std::string("marker"));
  Instance* a = rt.find("oA");
  a->x = 42;
  a->y = 17;
  const int id = a->id();
  trace().clear();
  // The create event of the new object runs inside this call. The old pointer may be read only
  // until the frame ends; after that use the returned one.
  Instance* m = rt.change(a, "o0");
  EXPECT_EQ(trace(), (std::vector<std::string>{"marker:create"}));
  EXPECT_FALSE(a->alive());  // still readable until the end of the frame
  EXPECT_EQ(m->id(), id);
  EXPECT_EQ(m->x, 42);
  EXPECT_EQ(m->y, 17);
  EXPECT_EQ(rt.count("oA"), 0);
  EXPECT_EQ(rt.count("o0"), 1);
  frames(1);
  EXPECT_EQ(rt.byId(id), m);
  EXPECT_EQ(rt.state()["instances"][0]["object"], "o0");  // same place in the creation order
}

}  // namespace
}  // namespace ts::test
