// Only the first finger of a touch is the pointer, in the desktop and web
// backends alike: a second finger cancels the touch, so a pinch is no tap.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/common/FirstFinger.h"
#include "platform/common/PointerQueue.h"

namespace ts {
namespace {

using Change = FirstFinger::Change;
using Action = FirstFinger::Action;

struct Step {
  int64_t finger;
  Change change;
  Action reaches;  // what reaches the game
};

struct FingerCase {
  const char* name;
  std::vector<Step> steps;
};
void PrintTo(const FingerCase& c, std::ostream* os) { *os << c.name; }

class FirstFingerCase : public ::testing::TestWithParam<FingerCase> {};

TEST_P(FirstFingerCase, OnlyTheFirstFingerIsThePointer) {
  FirstFinger f;
  int n = 0;
  for (const Step& s : GetParam().steps) EXPECT_EQ(f.on(s.finger, s.change), s.reaches) << "step " << n++;
}

INSTANTIATE_TEST_SUITE_P(
    Touches, FirstFingerCase,
    ::testing::Values(
        FingerCase{"OneFinger",
                   {{7, Change::Down, Action::Down}, {7, Change::Move, Action::Move}, {7, Change::Up, Action::Up}}},
        FingerCase{"APinchCancelsTheTouch",
                   {{1, Change::Down, Action::Down},
                    {1, Change::Move, Action::Move},
                    {2, Change::Down, Action::Cancel},
                    {2, Change::Move, Action::Ignore},
                    {1, Change::Move, Action::Ignore},
                    {1, Change::Up, Action::Ignore},
                    {2, Change::Up, Action::Ignore},
                    {3, Change::Down, Action::Down},
                    {3, Change::Up, Action::Up}}},
        FingerCase{"AThirdFingerCancelsNothingMore",
                   {{1, Change::Down, Action::Down},
                    {2, Change::Down, Action::Cancel},
                    {3, Change::Down, Action::Ignore},
                    {2, Change::Up, Action::Ignore},
                    {1, Change::Up, Action::Ignore},
                    {3, Change::Move, Action::Ignore},
                    {3, Change::Up, Action::Ignore},
                    {4, Change::Down, Action::Down}}},
        FingerCase{"MotionWithoutATouch", {{4, Change::Move, Action::Ignore}, {4, Change::Up, Action::Ignore}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstFinger, ForgetDropsALiftNeverSent) {
  FirstFinger f;
  ASSERT_EQ(f.on(1, Change::Down), Action::Down);
  f.forget();
  EXPECT_EQ(f.on(2, Change::Down), Action::Down);
  EXPECT_EQ(f.on(2, Change::Up), Action::Up);
}

// The cancelled touch lets go far below the screen, at the finger's last x:
// the game sees a release that lands on no object and swipes nowhere.
TEST(PointerQueue, ACancelledTouchLetsGoBelowTheScreen) {
  PointerQueue q;
  q.button(true, {200, 150}, {600, 450});
  q.move({210, 160}, {630, 480});
  q.cancel();
  const InputFrame down = q.next();
  EXPECT_TRUE(down.down);
  const InputFrame up = q.next();
  EXPECT_FALSE(up.down);
  EXPECT_EQ(up.x, 210);
  EXPECT_GT(up.y, 8 * kScreenH);
}

}  // namespace
}  // namespace ts
