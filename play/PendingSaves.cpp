#include "play/PendingSaves.h"

#include "core/Control.h"
#include "core/SaveFile.h"
#include "engine/Runtime.h"
#include "play/LevelEnd.h"
#include "play/ScoreCountUp.h"

namespace ts {

void finishPendingSaves(Runtime& rt) {
  oControl* c = control();
  if (!c) return;
  const ControlActions& a = c->actions();
  if (c->framesLeft(a.onFound) > 0) {
    c->cancel(a.onFound);
    onFound(*c);  // counts and saves the find; a fifth one wins
  }
  for (const char* name : {"oScore1", "oScore2"})
    for (Instance* i : rt.all(name))
      if (auto* countUp = dynamic_cast<ScoreCountUp*>(i)) countUp->finish();
  // Every attempt's end leads to showResults and then saveAll.
  bool endPending = false;
  for (ActionHandle action : {a.askReview, a.showInterstitial, a.showVideo, a.showResults, a.saveAll})
    endPending = endPending || c->framesLeft(action) > 0;
  if (endPending) saveAll(rt);
}

}  // namespace ts
