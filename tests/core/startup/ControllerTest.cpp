// The persistent controller: its configuration by platform, the services it
// starts, its first timers, the review count and the reward notification.
#include <gtest/gtest.h>

#include "tests/support/GameSession.h"

namespace ts::test {
namespace {

using nlohmann::json;

// The reference points into the state passed in, so keep that state in a named variable for as
// long as the result is used. When the controller is missing, the test is marked as failed but
// runs on, and the static null keeps the returned reference valid.
const json& controller(const json& state) {
  for (auto& i : state["instances"])
    if (i["object"] == "oControl") return i;
  static const json none;
  ADD_FAILURE() << "no controller";
  return none;
}

// Gives the frames left on the first matching timer of the controller, or 0 when there is none, so
// tests that expect 0 are checking that nothing is scheduled.
int pending(const json& state, const std::string& action) {
  for (auto& s : state["scheduled"])
    if (s["object"] == "oControl" && s["action"] == action) return s["frames_left"];
  return 0;
}

std::vector<json> adOps(const GameSession& g, const std::string& op) {
  std::vector<json> out;
  for (auto& e : g.events("ad"))
    if (e["op"] == op) out.push_back(e);
  return out;
}

struct PlatformCase {
  PlatformType platform;
  int trueinter, showinter;  // showinter in frames at 60 a second
};
// GoogleTest finds this by argument-dependent lookup and uses it to name the case in its output,
// so it has to stay in the namespace of the type.
void PrintTo(const PlatformCase& c, std::ostream* os) { *os << (c.platform == PlatformType::IOS ? "iOS" : "Android"); }

class ControllerPlatform : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(ControllerPlatform, SetsThePacingOfThePlatform) {
  GameSession::Setup setup;
  setup.platform = GetParam().platform;
  GameSession g(setup);
  g.run("wait 1");
  // A named copy, because fields below is a reference into it.
  const json s = g.state();
  const json& fields = controller(s)["fields"];
  EXPECT_EQ(fields["trueinter"], GetParam().trueinter);
  EXPECT_EQ(fields["showinter"], GetParam().showinter);
  EXPECT_EQ(fields["level"], 300);
  EXPECT_EQ(fields["maxpantallas"], 38);
}

// The products are frames: 240 * 60 = 14400 is four minutes and 360 * 60 = 21600 is six.
INSTANTIATE_TEST_SUITE_P(Platforms, ControllerPlatform,
                         ::testing::Values(PlatformCase{PlatformType::Android, 20, 240 * 60},
                                           PlatformCase{PlatformType::IOS, 30, 360 * 60}));

TEST(Controller, StartsTheAdServicesAndItsTwoTimersWhenCreated) {
  GameSession g;
  g.run("wait 1");
  const json s = g.state();
  ASSERT_EQ(adOps(g, "init").size(), 1u);
  // Frame 0 means that the service started with the creation of the controller, before a frame had
  // run.
  EXPECT_EQ(adOps(g, "init")[0]["frame"], 0);
  ASSERT_EQ(adOps(g, "video_init").size(), 1u);
  // One frame of the two and of the sixty seconds has gone by.
  EXPECT_EQ(pending(s, "armInterstitial"), 2 * 60 - 1);
  EXPECT_EQ(pending(s, "reviewTick"), 60 * 60 - 1);
  EXPECT_EQ(s["globals"]["publi"], 0);

  // The start screen opens at frame 120, the same frame in which the two-second timer runs out.
  g.run("until rStart");
  EXPECT_EQ(g.state()["globals"]["publi"], 1) << "armed two seconds after start";
  ASSERT_EQ(adOps(g, "load").size(), 1u);
  EXPECT_EQ(adOps(g, "load")[0]["frame"], 120);
  // The full 1800 frames are left because the retry is scheduled within frame 120 itself.
  EXPECT_EQ(pending(g.state(), "retryInterstitial"), 30 * 60);
}

// The loads are the total for the run, the first one at arming included, so 1 means that the retry
// loaded nothing.
struct RetryCase {
  bool network, loaded;
  size_t loads;
};
void PrintTo(const RetryCase& c, std::ostream* os) {
  *os << "network " << (c.network ? "on" : "off") << ", interstitial " << (c.loaded ? "loaded" : "not loaded");
}

class ControllerRetry : public ::testing::TestWithParam<RetryCase> {};

TEST_P(ControllerRetry, LoadsAgainOnceOnlyWhenItCanHelp) {
  GameSession::Setup setup;
  setup.network = GetParam().network;
  GameSession g(setup);
  // 120 frames lead to the arming and 1800 more to the retry. The last 600 expose a retry that
  // schedules itself again, since it would still have 1200 frames left when the timer is checked.
  g.run(std::string("ads interstitial ") + (GetParam().loaded ? "on" : "off") + "\nwait " +
        std::to_string(120 + 1800 + 600));
  EXPECT_EQ(adOps(g, "load").size(), GetParam().loads);
  EXPECT_EQ(pending(g.state(), "retryInterstitial"), 0) << "one retry per arming";
}

INSTANTIATE_TEST_SUITE_P(Cases, ControllerRetry,
                         ::testing::Values(RetryCase{true, false, 2}, RetryCase{false, false, 1},
                                           RetryCase{true, true, 1}));

TEST(Controller, ReviewCountsAMinuteAndWritesIt) {
  GameSession g(GameSession::Setup{.saveIni = "[GLOBALES]\nreview=3\n"});
  // The count moves on frame 3600 exactly, so 3599 frames must still show the saved 3.
  g.run("wait 3599");
  EXPECT_EQ(g.state()["globals"]["review"], 3);
  g.run("wait 1");
  EXPECT_EQ(g.state()["globals"]["review"], 4);
  const auto saves = g.events("save");
  // A single save holds because this session has no network; with one, the splash would add its
  // own write of daygame.
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0]["keys"], json({"review"}));
  EXPECT_EQ(saves[0]["frame"], 3600);
  EXPECT_NE(g.saveText().find("review=4"), std::string::npos);
  // The tick schedules itself again for a full minute in the frame in which it fires.
  EXPECT_EQ(pending(g.state(), "reviewTick"), 3600);
}

// Zero is a stored value here, not a missing one. The first tick runs out at frame 3600, leaves
// the count at zero, writes nothing and does not schedule another.
TEST(Controller, ASavedReviewOfZeroStopsTheCountForGood) {
  GameSession g(GameSession::Setup{.saveIni = "[GLOBALES]\nreview=0\n"});
  g.run("wait 3600");
  EXPECT_EQ(g.state()["globals"]["review"], 0);
  EXPECT_TRUE(g.events("save").empty());
  EXPECT_EQ(pending(g.state(), "reviewTick"), 0);
}

TEST(Controller, LogsTheRewardNotificationAndGrantsNothing) {
  GameSession g;
  g.run("until rStart");
  // Taken once start-up is over, so the save read and the arming at frame 120 are already in it.
  // The two frames that follow are far from the review tick at 3600, so a difference could only
  // come from the messages.
  const json before = g.state()["globals"];
  g.run("social 101 coins 5\nwait 1\nsocial 7 gems 2\nwait 1");
  std::vector<std::string> lines;
  for (auto& e : g.events("log")) lines.push_back(e["text"]);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Async social event received", "awarded 5 coins", "Async social event received",
                                      "Non-101 social async action returned. Nothing awarded."}));
  EXPECT_EQ(g.state()["globals"], before);
}

}  // namespace
}  // namespace ts::test
