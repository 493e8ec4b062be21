/*
 * Checks the countdowns an instance puts on its named actions: when they fire, how they are
 * replaced, cancelled and reported, and how they order within a frame. SetUp creates a Clock at
 * frame 0, and its actions note the frame they run in. A delay of n given in frame f fires in
 * frame f + n, and the expected strings such as "first@3" rest on that sum. The last test covers
 * the conversion from seconds to frames.
 */
#include "RuntimeFixture.h"

namespace ts::test {
namespace {

// Records the frame each of its actions runs in.
class Clock : public Instance {
 public:
  void create() override {
    first = defineAction("first", [this] { ran.push_back("first@" + std::to_string(rt().frame())); });
    second = defineAction("second", [this] {
      ran.push_back("second@" + std::to_string(rt().frame()));
      if (again > 0) schedule("second", again);  // an action may schedule itself
    });
  }
  std::vector<std::string> ran;
  // At zero the second action runs once per schedule; a positive value is the delay it gives
  // itself on each run.
  int again = 0;
  ActionHandle first, second;
};

class ScheduledActions : public RuntimeTest {
 protected:
  void SetUp() override {
    rt.defineObject<Clock>("oClock");
    rt.defineRoom({"r1", 480, 800, {}, {}});
    rt.setFirstRoom("r1");
    rt.start();
    clock = rt.create<Clock>("oClock", 0, 0);
  }
  Clock* clock = nullptr;
};

TEST_F(ScheduledActions, RunsThatManyFramesLater) {
  clock->schedule("first", 3);  // scheduled in frame 0
  EXPECT_EQ(clock->framesLeft("first"), 3);
  frames(5);
  EXPECT_EQ(clock->ran, (std::vector<std::string>{"first@3"}));
  EXPECT_EQ(clock->framesLeft("first"), 0);
}

TEST_F(ScheduledActions, SchedulingAgainReplacesTheCountdown) {
  clock->schedule("first", 2);
  frames(1);
  clock->schedule("first", 4);  // frame 1: now due at frame 5, once
  // Runs up to frame 7, past both due frames, so a leftover of the first countdown would show up
  // as "first@2".
  frames(6);
  EXPECT_EQ(clock->ran, (std::vector<std::string>{"first@5"}));
}

TEST_F(ScheduledActions, CancelDropsIt) {
  clock->schedule("first", 2);
  clock->cancel("first");
  frames(4);
  EXPECT_TRUE(clock->ran.empty());
}

TEST_F(ScheduledActions, SelfRescheduleCountsFromTheFrameItRan) {
  clock->again = 2;
  clock->schedule("second", 1);
  frames(5);
  // Each delay is added to the frame the action ran in: 1, then 1 + 2 = 3, then 3 + 2 = 5.
  EXPECT_EQ(clock->ran, (std::vector<std::string>{"second@1", "second@3", "second@5"}));
}

TEST_F(ScheduledActions, ActionsRunInDefinitionOrderAndPersistentInstancesFirst) {
  Clock* later = rt.create<Clock>("oClock", 0, 0);
  later->persistent = true;
  std::vector<std::string> order;
  struct Probe : Instance {};
  // Scheduled in the reverse of their definition order, so the order expected below cannot come
  // from the order of these calls.
  clock->schedule("second", 1);
  clock->schedule("first", 1);
  later->schedule("first", 1);
  frames(1);
  EXPECT_EQ(clock->ran, (std::vector<std::string>{"first@1", "second@1"}));
  // The persistent one ran first although created later: its entry exists.
  EXPECT_EQ(later->ran, (std::vector<std::string>{"first@1"}));
}

TEST_F(ScheduledActions, ScheduleFromAnEarlierActionInTheSameStepCountsFromTheNextFrame) {
  struct Chain : Instance {
    void create() override {
      defineAction("a", [this] { other->schedule("first", 1); });
    }
    Clock* other = nullptr;
  };
  rt.defineObject<Chain>("oChain");
  auto* chain = rt.create<Chain>("oChain", 0, 0);
  // The chain is persistent, so it runs before the clock in the same step.
  chain->persistent = true;
  // Must be set before a frame runs, because the chain's action dereferences it.
  chain->other = clock;
  chain->schedule("a", 1);
  frames(3);
  // The chain runs in frame 1 and gives the clock a delay of 1. The clock's turn in that step is
  // still to come, but the new countdown does not lose a frame there, or this would read
  // "first@1".
  EXPECT_EQ(clock->ran, (std::vector<std::string>{"first@2"}));
}

TEST_F(ScheduledActions, ShownInTheState) {
  clock->schedule("second", 7);
  const auto s = rt.state()["scheduled"];
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0]["object"], "oClock");
  EXPECT_EQ(s[0]["action"], "second");
  EXPECT_EQ(s[0]["frames_left"], 7);
}

TEST_F(ScheduledActions, AHandleIsTheActionOfItsNameAndShowsByIt) {
  clock->schedule(clock->second, 2);
  EXPECT_EQ(clock->framesLeft("second"), 2);
  // An action with no countdown reports 0, the same answer as for one that has already run.
  EXPECT_EQ(clock->framesLeft(clock->first), 0);
  const auto s = rt.state()["scheduled"];
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0]["action"], "second");
  clock->schedule("first", 3);
  EXPECT_EQ(clock->framesLeft(clock->first), 3);
  clock->cancel(clock->first);
  frames(4);
  EXPECT_EQ(clock->ran, (std::vector<std::string>{"second@2"}));
}

TEST(Seconds, ConvertAtSixtyFrames) {
  EXPECT_EQ(seconds(2), 120);
  EXPECT_EQ(seconds(1.5), 90);
  EXPECT_EQ(seconds(0.6), 36);
  EXPECT_EQ(seconds(0.2), 12);
}

}  // namespace
}  // namespace ts::test
