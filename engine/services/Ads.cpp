/*
 * Stands in for an ad network: calls show no ad, but are written to the event log and answered
 * from a few flags. `ready_` decides the interstitial's status, `banner_` the banner's size and
 * `available_` the video's answer. Loading an interstitial is only recorded and leaves `ready_` as
 * it was.
 */
#include "engine/services/Ads.h"

#include "engine/EventLog.h"

namespace ts {

namespace {

// The size of the banner the game places; scaled to the display by a real
// ad network, fixed here.
constexpr int kBannerW = 320, kBannerH = 50;

// Without a log the calls still work and just leave no record.
void record(EventLog* log, nlohmann::json fields) {
  if (log) log->add("ad", std::move(fields));
}

}  // namespace

void ScriptedAds::init(const std::string& interstitialId) { record(log_, {{"op", "init"}, {"id", interstitialId}}); }

void ScriptedAds::loadInterstitial() { record(log_, {{"op", "load"}}); }

std::string ScriptedAds::interstitialStatus() {
  const std::string status = ready_ ? kLoaded : kNotLoaded;
  record(log_, {{"op", "status"}, {"status", status}});
  return status;
}

void ScriptedAds::showInterstitial() {
  record(log_, {{"op", "show_interstitial"}, {"shown", ready_}});
  // Cleared after recording, so the log tells whether this call had one to show; a second call in
  // a row records false.
  ready_ = false;
}

void ScriptedAds::addBanner(const std::string& bannerId, int sizeCode) {
  record(log_, {{"op", "add_banner"}, {"id", bannerId}, {"size", sizeCode}});
  banner_ = true;
}

// Both sizes are 0 until a banner is added and again once it is removed.
int ScriptedAds::bannerWidth() { return banner_ ? kBannerW : 0; }
int ScriptedAds::bannerHeight() { return banner_ ? kBannerH : 0; }

void ScriptedAds::moveBanner(int x, int y) { record(log_, {{"op", "move_banner"}, {"x", x}, {"y", y}}); }

void ScriptedAds::removeBanner() {
  record(log_, {{"op", "remove_banner"}});
  banner_ = false;
}

void ScriptedVideo::init(const std::string& appId, const std::string& zone, const std::string& rewardZone) {
  record(log_, {{"op", "video_init"}, {"app", appId}, {"zone", zone}, {"reward", rewardZone}});
}

bool ScriptedVideo::available() {
  record(log_, {{"op", "video_available"}, {"available", available_}});
  return available_;
}

void ScriptedVideo::show(const std::string& zone) {
  record(log_, {{"op", "show_video"}, {"zone", zone}, {"shown", available_}});
}

}  // namespace ts
