#include "play/LevelEnd.h"

#include "core/Control.h"
#include "core/GameState.h"
#include "core/SaveFile.h"
#include "core/SaveRanges.h"
#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/services/Ads.h"
#include "play/PlayServices.h"

namespace ts {

namespace {

// Every attempt end reaches its next step a second and a half later.
constexpr double kHandOffSeconds = 1.5;
// Minutes of play after which a won attempt asks for a rating first.
constexpr int kReviewAsk = 10;
// Both copies of all five differences.
constexpr int kAllFound = 10;

void winAttempt(oControl& c) {
  Runtime& rt = c.rt();
  GameState& g = gs();
  trackLevel(rt, "Win");
  g.back = backmode::kIgnore;
  // Still to come with the magnifier: its button disabled (playable 0), here.
  g.win = 1;
  g.play = playmode::kClosed;
  for (const char* area : {"oFalse1", "oFalse2"})
    for (Instance* a : rt.all(area)) a->destroy();
  rt.create("oWinF", 236, 198);
  rt.create("oFondo", 0, 0);
  playEffect(rt, "sound_victory");
  // Still to come with the magnifier: its zoom off and its pan controller removed, here.
  if (rt.svc().audio) rt.svc().audio->stop(kMusic);
  if (g.nivelOf(g.level) == 1) {
    g.up = addInRange(g.up, 1, "up");
    rt.create("oScore2", 0, 0);
    g.nivel[g.level] = 2;  // the level is complete
  }
  attemptEndHandOff(c, true);
}

}  // namespace

void onFound(oControl& c) {
  Runtime& rt = c.rt();
  GameState& g = gs();
  playEffect(rt, "sound_correct");
  g.cinter += 1;
  if (g.cinter >= c.trueinter && g.publi == 0) c.schedule("armInterstitial", 1);
  if (g.nivelOf(g.level) == 1) {
    g.ok = addInRange(g.ok, 1, "ok");
    rt.create("oScore1", 0, 0);
  }
  {
    SaveFile f;
    f.writeGrid();
    f.write("ok", g.ok);
  }
  if (rt.count("o0") == kAllFound) winAttempt(c);
}

void attemptEndHandOff(oControl& c, bool won) {
  const Services& svc = c.rt().svc();
  const GameState& g = gs();
  const char* next = "showResults";
  if (g.publi == 0) {
    if (won && g.review >= kReviewAsk && svc.device && svc.device->networkUp()) next = "askReview";
  } else if (svc.ads && svc.ads->interstitialStatus() == AdService::kLoaded) {
    next = "showInterstitial";
  } else if (svc.video && svc.video->available()) {
    next = "showVideo";
  }
  c.schedule(next, seconds(kHandOffSeconds));
}

void showResults(oControl& c) {
  Runtime& rt = c.rt();
  GameState& g = gs();
  for (Instance* medal : rt.all("oWinF")) medal->destroy();
  Instance* panel = rt.create("oWin", 86, 80);
  if (g.win == 1) {
    if (panel) panel->imageIndex = 1;
    g.level += 1;
    rt.create("oNext", 240, 335);
  } else {
    rt.create("oRetry", 240, 335);
  }
  rt.create("oLevels", 240, 415);
  rt.create("oMenu", 240, 495);
  g.back = backmode::kNavigate;
  c.schedule("saveAll", 1);
}

}  // namespace ts
