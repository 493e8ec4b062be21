/*
 * Settles an attempt and leads it to the results. onFound books a find and, once all markers
 * stand, calls winAttempt, which closes play, shows the medal and ends in attemptEndHandOff; a
 * lost attempt joins at that same function. The hand-off only schedules an action on the
 * controller, and showResults later swaps the medal for the panel and gives the back key its
 * function again.
 */
#include "play/LevelEnd.h"

#include "core/AssetNames.h"
#include "core/Control.h"
#include "core/GameState.h"
#include "core/ObjectNames.h"
#include "core/SaveFile.h"
#include "core/SaveRanges.h"
#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/services/Ads.h"
#include "play/PlayPhase.h"
#include "play/PlayServices.h"

namespace ts {

namespace {

// Every attempt end reaches its next step a second and a half later.
constexpr double kHandOffSeconds = 1.5;
// Minutes of play after which a won attempt asks for a rating first.
constexpr int kReviewAsk = 10;
// Both copies of all five differences.
constexpr int kAllFound = 2 * kDifferences;

void winAttempt(oControl& c) {
  Runtime& rt = c.rt();
  GameState& g = gs(rt);
  trackLevel(rt, "Win");
  g.back = backmode::kIgnore;
  g.win = 1;
  g.play = playmode::kClosed;
  for (const char* area : {obj::oFalse1, obj::oFalse2})
    for (Instance* a : rt.all(area)) a->destroy();
  rt.create(obj::oWinF, 236, 198);
  rt.create(obj::oFondo, 0, 0);
  playEffect(rt, asset::sound_victory);
  announcePlayPhase(rt, PlayPhase::kEnded);
  if (rt.svc().audio) rt.svc().audio->stop(kMusic);
  if (g.nivelOf(g.level) == levelstate::kOpen) {
    g.up = addInRange(g.up, 1, &GameState::up);
    rt.create(obj::oScore2, 0, 0);
    g.nivel[g.level] = levelstate::kCompleted;
  }
  attemptEndHandOff(c, true);
}

}  // namespace

void onFound(oControl& c) {
  Runtime& rt = c.rt();
  GameState& g = gs(rt);
  playEffect(rt, "sound_correct");
  g.cinter += 1;
  if (g.cinter >= c.trueinter && g.publi == 0) c.schedule(c.actions().armInterstitial, 1);
  // Checked before winAttempt marks the level completed, so the last find still counts; finds on a
  // replay of a completed level add nothing.
  if (g.nivelOf(g.level) == levelstate::kOpen) {
    g.ok = addInRange(g.ok, 1, &GameState::ok);
    rt.create(obj::oScore1, 0, 0);
  }
  {
    SaveFile f(rt);
    f.writeGrid();
    f.write(&GameState::ok);
  }
  // Two markers a find make 10 at the fifth, which is the win.
  if (rt.count(obj::o0) == kAllFound) winAttempt(c);
}

void attemptEndHandOff(oControl& c, bool won) {
  const Services& svc = c.rt().svc();
  const GameState& g = gs(c.rt());
  const ControlActions& a = c.actions();
  // The results are the fallback. With `publi` 0 no ad is considered: a win with `review` at 10
  // and the network up asks for a rating, one at 9 goes straight to the results.
  ActionHandle next = a.showResults;
  if (g.publi == 0) {
    if (won && g.review >= kReviewAsk && svc.device && svc.device->networkUp()) next = a.askReview;
  } else if (svc.ads && svc.ads->interstitialStatus() == AdService::kLoaded) {
    next = a.showInterstitial;
  } else if (svc.video && svc.video->available()) {
    next = a.showVideo;
  }
  c.schedule(next, seconds(kHandOffSeconds));
}

void showResults(oControl& c) {
  Runtime& rt = c.rt();
  GameState& g = gs(rt);
  for (Instance* medal : rt.all(obj::oWinF)) medal->destroy();
  Instance* panel = rt.create(obj::oWin, 86, 80);
  if (g.win == 1) {
    if (panel) panel->imageIndex = 1;
    // From here `level` names the next level, so whatever belongs to the one just won must be
    // settled before this.
    g.level += 1;
    rt.create(obj::oNext, 240, 335);
  } else {
    rt.create(obj::oRetry, 240, 335);
  }
  rt.create(obj::oLevels, 240, 415);
  rt.create(obj::oMenu, 240, 495);
  g.back = backmode::kNavigate;
  c.schedule(c.actions().saveAll, 1);
}

}  // namespace ts
