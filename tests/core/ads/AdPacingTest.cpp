// Ad pacing: what an attempt's end shows, what follows an ad, and the arming
// by time and by activity.
#include <gtest/gtest.h>

#include "tests/core/ads/AdSession.h"

namespace ts::test {
namespace {

using Strings = std::vector<std::string>;

// Plays level 1 to the end of an attempt and then steps frame by frame, at 60 a second, reading
// the logged ad calls, the global counters and the pending timers. The end cases need `publi` at
// 1: the ad comes 90 frames after the end and clears `publi` and `cinter`, and the results wait 15
// frames more. The later tests follow the way back to 1, either by the `showinter` timer or by
// `cinter` reaching a threshold. Each `mark()` restarts the event lists, so its place decides what
// a check can see.
struct EndCase {
  const char* what;
  bool won, interstitial, video;
  const char* shown;    // the ad op that shows, or "" for none
  const char* stopped;  // the end sound stopped for the ad, or ""
};

class AttemptEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(AttemptEnd, ShowsTheAdThenTheResultsAFewFramesLater) {
  const EndCase c = GetParam();
  // Only a win needs the save with four finds; a loss is prepared by `openNearTheEnd`, which
  // leaves one miss.
  PlaySession p(onPlatform(PlatformType::Android, c.won ? oneFindFromWinning() : ""));
  ASSERT_EQ(p.gs().publi, 1) << "armed two seconds after start";
  p.g.run(std::string("ads interstitial ") + (c.interstitial ? "on" : "off"));
  p.g.run(std::string("ads video ") + (c.video ? "on" : "off"));
  openNearTheEnd(p, c.won);
  endAttempt(p, c.won);
  // `endAttempt` already waits the extra frame in which a win is decided, so 89 + 1 frames count
  // from the decision for a win as for a loss.
  p.wait(89);
  EXPECT_TRUE(adOps(p.g, "show_interstitial").empty() && adOps(p.g, "show_video").empty()) << "not before 1.5 s";
  EXPECT_EQ(p.count("oWin"), 0);
  p.mark();
  p.wait(1);  // 1.5 seconds after the end

  // An empty `shown` starts with the terminating zero, so this reads the first character to tell
  // whether the row expects an ad.
  const bool ad = *c.shown != 0;
  if (!ad) {
    EXPECT_TRUE(adOps(p.g, "show_interstitial").empty());
    EXPECT_TRUE(adOps(p.g, "show_video").empty());
    EXPECT_EQ(p.count("oWin"), 1) << "the results at once";
    EXPECT_EQ(p.gs().publi, 1) << "still armed for the next attempt end";
    return;
  }
  ASSERT_EQ(adOps(p.g, c.shown).size(), 1u);
  EXPECT_EQ(adOps(p.g, c.shown)[0]["shown"], true);
  if (std::string(c.shown) == "show_video") {
    EXPECT_EQ(adOps(p.g, c.shown)[0]["zone"], control()->ainter);
  }
  // Other sounds may fall in the same frame, so only the "stop " entries are kept; the comparison
  // then demands exactly one stop, or none for a video.
  Strings stops;
  for (const std::string& s : p.sounds())
    if (s.rfind("stop ", 0) == 0) stops.push_back(s);
  EXPECT_EQ(stops, *c.stopped ? Strings{std::string("stop ") + c.stopped} : Strings{});
  EXPECT_EQ(p.gs().publi, 0);
  EXPECT_EQ(p.gs().cinter, 0);
  EXPECT_EQ(p.pending("retryInterstitial"), 0);
  EXPECT_EQ(p.count("oWin"), 0);
  p.wait(14);
  EXPECT_EQ(p.count("oWin"), 0);
  p.wait(1);
  EXPECT_EQ(p.count("oWin"), 1) << "the results 15 frames after the ad";
  // The timer started with the ad and has run through the 15 frames waited since: on Android 14400
  // - 15 = 14385 are left.
  EXPECT_EQ(p.pending("armInterstitial"), control()->showinter - 15);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AttemptEnd,
    ::testing::Values(EndCase{"loss_interstitial", false, true, true, "show_interstitial", "sound_lose"},
                      EndCase{"win_interstitial", true, true, false, "show_interstitial", "sound_victory"},
                      EndCase{"loss_video_without_interstitial", false, false, true, "show_video", ""},
                      EndCase{"win_video_without_interstitial", true, false, true, "show_video", ""},
                      EndCase{"nothing_to_show", false, false, false, "", ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(AttemptEnd, AnUnarmedEndShowsNoAdEvenWithOneLoaded) {
  PlaySession p;
  p.g.run("ads interstitial on\nads video on");
  openNearTheEnd(p, false);
  endAttempt(p, false);
  // The first end spends the arming: 90 frames to the ad and 15 to the results leave `publi` at 0
  // for the retry.
  p.wait(90 + 15);
  ASSERT_EQ(p.count("oWin"), 1);
  ASSERT_EQ(p.gs().publi, 0);

  p.tap({240, 335});  // Retry
  p.wait(10);
  p.waitBanner();
  // Switched on again after the first ad, so that the missing show below comes from `publi` and
  // not from an empty ad slot.
  p.g.run("ads interstitial on");
  p.mark();
  // The retried attempt has its full lives, not the single one set by `openNearTheEnd`, so it
  // takes three misses to end it.
  for (int miss = 0; miss < 3; ++miss) p.tap(kBlankTop);
  EXPECT_EQ(p.gs().lives, 0);
  p.wait(90);
  EXPECT_TRUE(adOps(p.g, "show_interstitial").empty());
  EXPECT_TRUE(adOps(p.g, "show_video").empty());
  EXPECT_EQ(p.count("oWin"), 1) << "the results 1.5 seconds after the end";
}

class NextArming : public ::testing::TestWithParam<PlatformType> {};

TEST_P(NextArming, ComesShowinterAfterTheAd) {
  PlaySession p(onPlatform(GetParam()));
  p.g.run("ads interstitial on");
  openNearTheEnd(p, false);
  endAttempt(p, false);
  p.wait(90);
  ASSERT_EQ(adOps(p.g, "show_interstitial").size(), 1u);
  const int64_t shownAt = adOps(p.g, "show_interstitial")[0]["frame"];
  // In frames: 360 * 60 = 21600 on iOS and 240 * 60 = 14400 on Android, written out here so that a
  // change to the controller's value fails the test.
  const int showinter = (GetParam() == PlatformType::IOS ? 360 : 240) * 60;
  p.mark();
  p.wait(showinter - 1);
  EXPECT_EQ(p.gs().publi, 0);
  EXPECT_TRUE(adOps(p.g, "load").empty());
  p.wait(1);
  EXPECT_EQ(p.gs().publi, 1);
  ASSERT_EQ(adOps(p.g, "load").size(), 1u);
  EXPECT_EQ(adOps(p.g, "load")[0]["frame"], shownAt + showinter);
  // The retry timer starts in the arming frame itself, so all of its 1800 frames are still to run.
  EXPECT_EQ(p.pending("retryInterstitial"), 30 * 60);
}

INSTANTIATE_TEST_SUITE_P(Platforms, NextArming, ::testing::Values(PlatformType::Android, PlatformType::IOS),
                         [](const auto& info) { return info.param == PlatformType::IOS ? "iOS" : "Android"; });

struct EarlyCase {
  const char* what;
  PlatformType platform;
  bool find;  // else a miss
  int cinterBefore;
  bool arms;
};

class EarlyArming : public ::testing::TestWithParam<EarlyCase> {};

TEST_P(EarlyArming, ComesWithTheActivityThatReachesTheThreshold) {
  const EarlyCase c = GetParam();
  PlaySession p(onPlatform(c.platform));
  // As after a shown ad: disarmed, the activity counted from there.
  p.open(1, [&](GameState& g) {
    g.publi = 0;
    g.cinter = c.cinterBefore;
  });
  p.waitBanner();
  p.mark();
  p.tap(c.find ? kLevel1[0] : kBlankTop);
  EXPECT_EQ(p.gs().cinter, c.find ? c.cinterBefore : c.cinterBefore + 1) << "a find is counted a frame later";
  // A miss is counted in the frame of the tap and a find one frame later; two frames cover both,
  // along with the arming that follows.
  p.wait(2);
  EXPECT_EQ(p.gs().cinter, c.cinterBefore + 1);
  EXPECT_EQ(p.gs().publi, c.arms ? 1 : 0);
  EXPECT_EQ(adOps(p.g, "load").size(), c.arms ? 1u : 0u);
}

// Finds and misses have separate thresholds by platform: on iOS a find that brings 19 to 20 does
// not arm but one that brings 29 to 30 does, while a miss arms at 20 on both.
INSTANTIATE_TEST_SUITE_P(Table, EarlyArming,
                         ::testing::Values(EarlyCase{"android_twentieth_find", PlatformType::Android, true, 19, true},
                                           EarlyCase{"android_nineteenth_find", PlatformType::Android, true, 18, false},
                                           EarlyCase{"android_twentieth_miss", PlatformType::Android, false, 19, true},
                                           EarlyCase{"android_nineteenth_miss", PlatformType::Android, false, 18,
                                                     false},
                                           EarlyCase{"ios_twentieth_find", PlatformType::IOS, true, 19, false},
                                           EarlyCase{"ios_thirtieth_find", PlatformType::IOS, true, 29, true},
                                           EarlyCase{"ios_twentieth_miss", PlatformType::IOS, false, 19, true}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace ts::test
