#include "core/Control.h"

#include <cmath>
#include <cstdio>

#include "core/Deployment.h"
#include "core/GameState.h"
#include "core/SaveFile.h"
#include "core/SaveRanges.h"
#include "engine/EventLog.h"
#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/services/Ads.h"
#include "engine/services/Analytics.h"

namespace ts {

namespace {

PlayHandlers& playHandlers() {
  static PlayHandlers handlers;
  return handlers;
}

void run(const ControlHandler& handler, oControl& c) {
  if (handler) handler(c);
}

// The reward amount as the log line shows it: "5", not "5.000000".
std::string amountText(const AsyncEvent& ev) {
  auto it = ev.fields.find("curramount");
  if (it == ev.fields.end()) return "0";
  if (auto* text = std::get_if<std::string>(&it->second)) return *text;
  const double v = std::get<double>(it->second);
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

oControl::oControl() {
  persistent = true;
  // The nine actions, in the order the controller runs them within a frame.
  defineAction("armInterstitial", [this] {
    gs().publi = 1;
    if (auto* ads = rt().svc().ads) ads->loadInterstitial();
    schedule("retryInterstitial", seconds(30));
  });
  defineAction("reviewTick", [this] {
    // 0 means the player has answered for good: the count stops for this run.
    if (gs().review < 1) return;
    gs().review = addInRange(gs().review, 1, "review");
    SaveFile save;
    save.write("review", gs().review);
    save.close();
    schedule("reviewTick", seconds(60));
  });
  // Until the ads and the rate prompt arrive, these go straight to the results.
  defineAction("showInterstitial", [this] { run(playHandlers().showResults, *this); });
  defineAction("showVideo", [this] { run(playHandlers().showResults, *this); });
  defineAction("askReview", [this] { run(playHandlers().showResults, *this); });
  defineAction("showResults", [this] { run(playHandlers().showResults, *this); });
  defineAction("onFound", [this] { run(playHandlers().onFound, *this); });
  defineAction("saveAll", [] { saveAll(); });
  defineAction("retryInterstitial", [this] {
    // One retry per arming, and only when it can help.
    AdService* ads = rt().svc().ads;
    Device* device = rt().svc().device;
    if (ads && device && device->networkUp() && ads->interstitialStatus() != AdService::kLoaded && gs().publi == 1)
      ads->loadInterstitial();
  });
}

void oControl::create() {
  const Services& svc = rt().svc();
  if (svc.device) svc.device->screensaverOff();

  const bool ios = svc.device && svc.device->platform() == PlatformType::IOS;
  trueinter = ios ? 30 : 20;
  showinter = seconds(ios ? 360 : 240);
  gbanner = deployment::kBannerId;
  ginter = deployment::kInterstitialId;
  aid = deployment::kVideoAppId;
  ainter = deployment::kVideoZone;
  av4vc = deployment::kVideoRewardZone;
  ganalytics = deployment::kAnalyticsId;
  gamename = deployment::kGameName;
  level = kLevels;
  maxpantallas = kPages;
  gurl = deployment::kGooglePlayUrl;
  iurl = deployment::kAppStoreUrl;
  expose("level", level);
  expose("maxpantallas", maxpantallas);
  expose("trueinter", trueinter);
  expose("showinter", showinter);

  if (svc.analytics) svc.analytics->init(ganalytics, 0);
  if (svc.ads) svc.ads->init(ginter);
  if (svc.video) svc.video->init(aid, ainter, av4vc);

  schedule("armInterstitial", seconds(2));
  schedule("reviewTick", seconds(60));
}

void oControl::async(const AsyncEvent& ev) {
  if (ev.kind != AsyncEvent::Kind::Social) return;
  EventLog* log = rt().svc().log;
  auto line = [log](const std::string& text) {
    if (log) log->add("log", {{"text", text}});
  };
  line("Async social event received");
  // The video service's reward: logged only, it grants nothing in this game.
  if (ev.number("id") == 101) line("awarded " + amountText(ev) + " " + ev.text("currname"));
  else line("Non-101 social async action returned. Nothing awarded.");
}

void setPlayHandlers(PlayHandlers handlers) { playHandlers() = std::move(handlers); }

oControl* control() {
  Runtime* rt = Runtime::current();
  return rt ? rt->first<oControl>() : nullptr;
}

}  // namespace ts
