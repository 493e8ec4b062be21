/*
 * Turns a release on a copy into a miss, unless `play` says that it is spoken for or that taps are
 * closed. miss takes a life, marks both copies, books the counters and saves them, then calls
 * loseAttempt when no life is left. loseAttempt closes play, shows the lost medal and passes to
 * the hand-off that a win uses too.
 */
#include "play/MissArea.h"

#include "core/AssetNames.h"
#include "core/Control.h"
#include "core/GameState.h"
#include "core/ObjectNames.h"
#include "core/SaveFile.h"
#include "core/SaveRanges.h"
#include "engine/Runtime.h"
#include "play/LevelEnd.h"
#include "play/PlayDepths.h"
#include "play/PlayPhase.h"
#include "play/PlayServices.h"

namespace ts {

namespace {
// Misses that arm the next interstitial early, on every platform.
constexpr int kMissesToArm = 20;
}  // namespace

void MissArea::create() {
  depth = depth::kMissArea;
  setHitRect(0, 0, kCopyW, kCopyH);
}

void MissArea::release() {
  GameState& g = gs(rt());
  switch (g.play) {
    case playmode::kOpen: miss(); break;
    case playmode::kCounting:  // the first tap beside the spots during a count-up costs nothing
    case playmode::kTaken:     // a spot or a button above us has this release
      g.play = playmode::kOpen;
      break;
    default: break;
  }
}

void MissArea::miss() {
  GameState& g = gs(rt());
  playEffect(rt(), "sound_error");
  g.lives -= 1;
  g.cinter += 1;
  // onFound adds to `cinter` as well, so 12 misses and 8 finds also reach 20.
  if (g.cinter >= kMissesToArm)
    if (oControl* c = control()) c->schedule(c->actions().armInterstitial, 1);
  const Pointer& p = rt().pointer();
  rt().create(obj::oX, p.x, p.y);
  // The second cross marks the same point of the other copy: a miss at y 100 in the top one shows
  // at y 404 below.
  rt().create(obj::oX, p.x, top_ ? p.y + kCopyOffset : p.y - kCopyOffset);
  if (levelInRange(g.level)) g.setGrid(g.level, row::kMissCount, g.gridAt(g.level, row::kMissCount) + 1);
  vibrateOnMiss(rt());
  // A miss on a completed level still costs a life but stays out of this total.
  if (g.nivelOf(g.level) == levelstate::kOpen) {
    g.no = addInRange(g.no, 1, &GameState::no);
    trackLevel(rt(), "Miss");
  }
  {
    SaveFile f(rt());
    f.writeGrid();
    f.write(&GameState::no);
  }
  // loseAttempt sets `play` to kClosed, so later releases fall to the default case and take no
  // further life.
  if (g.lives == 0) loseAttempt(rt());
}

void loseAttempt(Runtime& rt) {
  GameState& g = gs(rt);
  g.back = backmode::kIgnore;  // until the results panel shows
  if (g.nivelOf(g.level) == levelstate::kOpen) {
    g.lose = addInRange(g.lose, 1, &GameState::lose);
    SaveFile f(rt);
    f.write(&GameState::lose);
  }
  playEffect(rt, asset::sound_lose);
  if (rt.svc().audio) rt.svc().audio->stop(kMusic);
  trackLevel(rt, "Lose");
  // Medal::create chooses the won frame, so a loss has to change it after creation.
  if (Instance* medal = rt.create(obj::oWinF, 230, 210)) medal->imageIndex = 0;
  rt.create(obj::oFondo, 0, 0);
  g.win = 0;
  g.play = playmode::kClosed;
  announcePlayPhase(rt, PlayPhase::kEnded);
  if (oControl* c = control()) attemptEndHandOff(*c, false);
}

}  // namespace ts
