/*
 * Drives the scripted ad and video services through fixed call sequences and checks both what they
 * return and what they leave in the EventLog. Each test ends by comparing the whole log with a
 * JSON list, so an extra, missing or reordered entry fails it. Queries of the interstitial status
 * and of video availability are logged too, so those EXPECT lines are part of the expected
 * sequence.
 */
#include "engine/services/Ads.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/EventLog.h"

namespace ts {
namespace {

using nlohmann::json;

// The ad events without the frame and kind the log adds.
json adOps(const EventLog& log) {
  json ops = json::array();
  for (const json& e : log.events()) {
    EXPECT_EQ(e["kind"], "ad");
    // The log's entry is const here, and erase needs an object it can change, hence the copy.
    json op = e;
    op.erase("frame");
    op.erase("kind");
    ops.push_back(op);
  }
  return ops;
}

TEST(ScriptedAds, ShowingUsesUpTheLoadedInterstitial) {
  EventLog log;
  ScriptedAds ads(&log);
  ads.init("inter-1");
  ads.loadInterstitial();
  EXPECT_EQ(ads.interstitialStatus(), AdService::kNotLoaded);
  ads.setInterstitialReady(true);
  EXPECT_EQ(ads.interstitialStatus(), AdService::kLoaded);
  ads.showInterstitial();
  EXPECT_EQ(ads.interstitialStatus(), AdService::kNotLoaded);
  ads.loadInterstitial();  // a load alone does not make one ready here
  EXPECT_EQ(ads.interstitialStatus(), AdService::kNotLoaded);
  ads.showInterstitial();

  EXPECT_EQ(adOps(log), json::parse(R"([
    {"op": "init", "id": "inter-1"},
    {"op": "load"},
    {"op": "status", "status": "Not Loaded"},
    {"op": "status", "status": "Loaded"},
    {"op": "show_interstitial", "shown": true},
    {"op": "status", "status": "Not Loaded"},
    {"op": "load"},
    {"op": "status", "status": "Not Loaded"},
    {"op": "show_interstitial", "shown": false}
  ])"));
}

TEST(ScriptedAds, BannerHasASizeOnlyWhileItIsUp) {
  EventLog log;
  ScriptedAds ads(&log);
  ads.removeBanner();  // harmless without a banner
  EXPECT_EQ(ads.bannerWidth(), 0);
  EXPECT_EQ(ads.bannerHeight(), 0);
  ads.addBanner("banner-1", 6);
  // Size queries leave no entry: the expected list holds just the four add, move and remove calls.
  EXPECT_EQ(ads.bannerWidth(), 320);
  EXPECT_EQ(ads.bannerHeight(), 50);
  ads.moveBanner(80, 750);
  ads.removeBanner();
  EXPECT_EQ(ads.bannerWidth(), 0);
  EXPECT_EQ(ads.bannerHeight(), 0);

  EXPECT_EQ(adOps(log), json::parse(R"([
    {"op": "remove_banner"},
    {"op": "add_banner", "id": "banner-1", "size": 6},
    {"op": "move_banner", "x": 80, "y": 750},
    {"op": "remove_banner"}
  ])"));
}

TEST(ScriptedVideo, ShowsOnlyWhenAvailable) {
  EventLog log;
  ScriptedVideo video(&log);
  video.init("app-1", "zone-1", "reward-1");
  EXPECT_FALSE(video.available());
  // A show with nothing available is still logged, with shown false, so a refused request can be
  // told from one never made.
  video.show("zone-1");
  video.setAvailable(true);
  EXPECT_TRUE(video.available());
  video.show("zone-1");

  EXPECT_EQ(adOps(log), json::parse(R"([
    {"op": "video_init", "app": "app-1", "zone": "zone-1", "reward": "reward-1"},
    {"op": "video_available", "available": false},
    {"op": "show_video", "zone": "zone-1", "shown": false},
    {"op": "video_available", "available": true},
    {"op": "show_video", "zone": "zone-1", "shown": true}
  ])"));
}

}  // namespace
}  // namespace ts
