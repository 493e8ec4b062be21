// Only the first finger of a touch is the pointer, in the desktop and web
// backends alike: a pinch's second finger neither moves nor lifts it.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/common/FirstFinger.h"

namespace ts {
namespace {

using Change = FirstFinger::Change;

struct Step {
  int64_t finger;
  Change change;
  bool reaches;  // whether it reaches the game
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
  for (const Step& s : GetParam().steps) EXPECT_EQ(f.accept(s.finger, s.change), s.reaches) << "step " << n++;
}

INSTANTIATE_TEST_SUITE_P(
    Touches, FirstFingerCase,
    ::testing::Values(
        FingerCase{"OneFinger", {{7, Change::Down, true}, {7, Change::Move, true}, {7, Change::Up, true}}},
        FingerCase{"PinchSecondFingerIgnored",
                   {{1, Change::Down, true},
                    {2, Change::Down, false},
                    {2, Change::Move, false},
                    {1, Change::Move, true},
                    {2, Change::Up, false},
                    {1, Change::Move, true},
                    {1, Change::Up, true}}},
        FingerCase{"SecondFingerOutlivesTheFirst",
                   {{1, Change::Down, true},
                    {2, Change::Down, false},
                    {1, Change::Up, true},
                    {2, Change::Move, false},
                    {2, Change::Up, false},
                    {3, Change::Down, true},
                    {3, Change::Up, true}}},
        FingerCase{"MotionWithoutATouch", {{4, Change::Move, false}, {4, Change::Up, false}}},
        FingerCase{
            "TheFirstFingerDownAgainAfterALostLift",
            {{5, Change::Down, true}, {5, Change::Down, true}, {6, Change::Down, false}, {5, Change::Up, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ts
