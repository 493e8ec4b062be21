/*
 * Checks that each vibrate call is logged with its length and handed to the rumble hook, which a
 * subclass overrides to keep the lengths in call order, so the test can compare them without a
 * device.
 */
#include "engine/services/Vibration.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/EventLog.h"

namespace ts {
namespace {

class RecordingVibration : public Vibration {
 public:
  using Vibration::Vibration;
  std::vector<int> rumbles;

 protected:
  void rumble(int ms) override { rumbles.push_back(ms); }
};

TEST(Vibration, RecordsEachVibrationAndRumblesForItsLength) {
  EventLog log;
  RecordingVibration v(&log);
  v.vibrate(120);
  v.vibrate(40);
  EXPECT_EQ(v.rumbles, (std::vector<int>{120, 40}));
  ASSERT_EQ(log.events().size(), 2u);
  EXPECT_EQ(log.events()[0]["kind"], "vibrate");
  EXPECT_EQ(log.events()[0]["ms"], 120);
  EXPECT_EQ(log.events()[1]["ms"], 40);
}

}  // namespace
}  // namespace ts
