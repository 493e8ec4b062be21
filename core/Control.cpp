/*
 * Times the ads, the rating prompt and the results panel through scheduled actions. create() fills
 * the configuration, starts the services and schedules the first arming and the first review
 * minute; from there the actions schedule their followers by handle. Showing an ad or asking for a
 * rating ends by scheduling showResults, which calls the play screen's hand-off. The values publi,
 * cinter and review in GameState carry the state between actions. create() has to run before an ad
 * is shown, because adShown() takes its delay from showinter.
 */
#include "core/Control.h"

#include <cmath>
#include <cstdio>

#include "core/AssetNames.h"
#include "core/Deployment.h"
#include "core/GameState.h"
#include "core/SaveFile.h"
#include "core/SaveRanges.h"
#include "engine/EventLog.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/services/Ads.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Dialogs.h"
#include "i18n/Messages.h"

namespace ts {

namespace {

// The results follow an ad after a quarter second, the rate prompt after a sixth.
constexpr int kAfterAd = 15;
constexpr int kAfterReview = 10;

// The reward amount as the log line shows it: "5", not "5.000000".
std::string amountText(const AsyncEvent& ev) {
  auto it = ev.fields.find("curramount");
  if (it == ev.fields.end()) return "0";
  if (auto* text = std::get_if<std::string>(&it->second)) return *text;
  // A field that is not text has to hold a double here, as std::get throws for another
  // alternative. 5.0 passes the whole-number test below and gives "5"; 2.5 fails it and "%g" gives
  // "2.5". The 1e15 bound keeps the cast within the range of long long.
  const double v = std::get<double>(it->second);
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

oControl::oControl(PlayHandOffs play) {
  persistent = true;
  // The nine actions, in the order the controller runs them within a frame.
  actions_.armInterstitial = defineAction("armInterstitial", [this] {
    gs(rt()).publi = 1;
    if (auto* ads = rt().svc().ads) ads->loadInterstitial();
    // The handle is read when the action runs, so it may name retryInterstitial before the
    // constructor has defined it.
    schedule(actions_.retryInterstitial, seconds(30));
  });
  actions_.reviewTick = defineAction("reviewTick", [this] {
    // 0 means the player has answered for good: the count stops for this run.
    if (gs(rt()).review < 1) return;
    gs(rt()).review = addInRange(gs(rt()).review, 1, &GameState::review);
    writeReview();
    // The action keeps itself going. When askReview() sets review back to 1, a chain still running
    // counts on from there; after a 0 the next tick returns early and schedules nothing.
    schedule(actions_.reviewTick, seconds(60));
  });
  actions_.showInterstitial = defineAction("showInterstitial", [this] {
    // The attempt's end sound would play on under the ad.
    if (Audio* audio = rt().svc().audio) audio->stop(gs(rt()).win == 1 ? asset::sound_victory : asset::sound_lose);
    if (AdService* ads = rt().svc().ads) ads->showInterstitial();
    // Called with or without an ad service, since adShown() is what schedules the results and the
    // next arming.
    adShown();
  });
  actions_.showVideo = defineAction("showVideo", [this] {
    if (VideoService* video = rt().svc().video) video->show(ainter);
    adShown();
  });
  actions_.askReview = defineAction("askReview", [this] { askReview(); });
  actions_.showResults = defineAction("showResults", [this, results = play.showResults] {
    if (results) results(*this);
  });
  actions_.onFound = defineAction("onFound", [this, found = play.onFound] {
    if (found) found(*this);
  });
  actions_.saveAll = defineAction("saveAll", [this] { saveAll(rt()); });
  actions_.retryInterstitial = defineAction("retryInterstitial", [this] {
    // One retry per arming, and only when it can help.
    AdService* ads = rt().svc().ads;
    Device* device = rt().svc().device;
    // A missing device counts as no network. When a test fails nothing is rescheduled, so the next
    // try comes with the next arming.
    if (ads && device && device->networkUp() && ads->interstitialStatus() != AdService::kLoaded && gs(rt()).publi == 1)
      ads->loadInterstitial();
  });
}

void oControl::adShown() {
  gs(rt()).publi = 0;
  gs(rt()).cinter = 0;
  cancel(actions_.retryInterstitial);
  schedule(actions_.showResults, kAfterAd);
  schedule(actions_.armInterstitial, showinter);
}

void oControl::askReview() {
  const Services& svc = rt().svc();
  const PlatformType platform = svc.device ? svc.device->platform() : PlatformType::Android;
  const std::string& link = platform == PlatformType::IOS ? iurl : gurl;
  GameState& g = gs(rt());
  if (!svc.dialogs) {
    // Without boxes the player was never asked: the count stays as it was.
    schedule(actions_.showResults, kAfterReview);
    return;
  }
  // No to the first question, or yes to both, sets review to 0, which ends the minute count; yes
  // and then no sets it to 1 and keeps the count going.
  if (!svc.dialogs->question(messageText(Message::kAskLiked, g.idioma))) {
    g.review = 0;
  } else if (svc.dialogs->question(askRateText(g.idioma, storeName(platform)))) {
    if (svc.device) svc.device->openLink(link);
    g.review = 0;
  } else {
    g.review = 1;  // asked again after nine more minutes
  }
  writeReview();
  schedule(actions_.showResults, kAfterReview);
}

void oControl::writeReview() {
  SaveFile save(rt());
  save.write(&GameState::review);
  save.close();
}

// Copies the settings out of deployment(), so setDeployment() has to be called before the
// controller is created; a later change does not reach these fields.
void oControl::create() {
  const Services& svc = rt().svc();
  if (svc.device) svc.device->screensaverOff();

  const bool ios = svc.device && svc.device->platform() == PlatformType::IOS;
  trueinter = ios ? 30 : 20;
  showinter = seconds(ios ? 360 : 240);
  const Deployment& d = deployment();
  gbanner = d.gbanner;
  ginter = d.ginter;
  aid = d.aid;
  ainter = d.ainter;
  av4vc = d.av4vc;
  ganalytics = d.ganalytics;
  gamename = d.gamename;
  level = kLevels;
  maxpantallas = kPages;
  gurl = d.gurl;
  iurl = d.iurl;
  expose("level", level);
  expose("maxpantallas", maxpantallas);
  expose("trueinter", trueinter);
  expose("showinter", showinter);
  expose("gamename", gamename);
  for (auto [name, field] : {std::pair{"gbanner", &gbanner},
                             {"ginter", &ginter},
                             {"aid", &aid},
                             {"ainter", &ainter},
                             {"av4vc", &av4vc},
                             {"ganalytics", &ganalytics},
                             {"gurl", &gurl},
                             {"iurl", &iurl}})
    expose(name, *field);

  // The services take the ids copied above, ahead of the first load, which armInterstitial asks
  // for two seconds later.
  if (svc.analytics) svc.analytics->init(ganalytics, 0);
  if (svc.ads) svc.ads->init(ginter);
  if (svc.video) svc.video->init(aid, ainter, av4vc);

  schedule(actions_.armInterstitial, seconds(2));
  schedule(actions_.reviewTick, seconds(60));
}

// An event with id 101, curramount 5.0 and currname "coins" logs "awarded 5 coins"; a missing
// curramount is logged as 0.
void oControl::async(const AsyncEvent& ev) {
  if (ev.kind != AsyncEvent::Kind::Social) return;
  EventLog* log = rt().svc().log;
  auto line = [log](const std::string& text) {
    if (log) log->add("log", {{"text", text}});
  };
  line("Async social event received");
  // The video service's reward: logged only, it grants nothing in this game.
  if (ev.number("id") == 101)
    line("awarded " + amountText(ev) + " " + ev.text("currname"));
  else
    line("Non-101 social async action returned. Nothing awarded.");
}

oControl* control() {
  Runtime* rt = Runtime::current();
  return rt ? rt->first<oControl>() : nullptr;
}

}  // namespace ts
