#include "play/PlayLoad.h"

#include "core/GameState.h"
#include "core/ObjectNames.h"
#include "core/Rooms.h"
#include "engine/Runtime.h"
#include "engine/gfx/Assets.h"
#include "play/DifferenceSpot.h"
#include "play/HelperNames.h"
#include "play/LevelTable.h"
#include "play/PlayServices.h"

namespace ts {

void PlayLoad::roomStart() {
  if (gs(rt()).tuto == 1)
    openTutorial();
  else
    openLevel();
  const int level = gs(rt()).level;
  if (level == kLevels + 1) {
    // Every level has been played through: the other games instead.
    rt().gotoRoom(kMoreRoom);
    destroy();
    return;
  }
  if (levelInRange(level)) {
    placeSpots(level);
    restoreFound(level);
    setLives(level);
  }
  destroy();
}

void PlayLoad::openLevel() {
  rt().create(obj::oShowLevel, 140, 293);
  gs(rt()).back = backmode::kNavigate;
  rt().create(obj::oTrans, 0, 0);
  if (Audio* audio = rt().svc().audio) {
    if (!audio->isPlaying(kMusic)) audio->loop(kMusic);
    audio->setGain(kMusic, gs(rt()).musica == 1 ? 1.0 : 0.0);
  }
}

// No banner, no fade, and the music left as it is: the level waits under the tutorial.
void PlayLoad::openTutorial() {
  gs(rt()).back = backmode::kEndTutorial;
  rt().create(obj::oPlay2, 240, 86);
  rt().create(obj::oTuto, 0, 0);
  rt().create(obj::oHand, 62, 428);
  rt().create(obj::oHand, 390, 428);
}

void PlayLoad::placeSpots(int level) {
  const LevelRow* row = LevelTable::of(rt().svc().assets->dataDir()).row(level);
  if (!row) return;  // a pack without this level: nothing to find
  for (int d = 1; d <= kDifferences; ++d) {
    const Difference& diff = (*row)[d - 1];
    rt().create(DifferenceSpot::nameOf(d, true), diff.top.x, diff.top.y);
    rt().create(DifferenceSpot::nameOf(d, false), diff.bottom.x, diff.bottom.y);
  }
}

void PlayLoad::restoreFound(int level) {
  for (int d = 1; d <= kDifferences; ++d)
    if (gs(rt()).gridAt(level, row::kFoundFirst + d - 1) != 0) markFound(rt(), d);
}

void PlayLoad::setLives(int level) {
  GameState& g = gs(rt());
  // After a lost attempt the level starts afresh. So does a level saved with
  // all three misses used (lost, then left): it would start with no lives and
  // could never be lost.
  if (g.lives < 1 || g.gridAt(level, row::kMissCount) >= 3) g.setGrid(level, row::kMissCount, 0);
  g.lives = 3 - g.gridAt(level, row::kMissCount);
}

}  // namespace ts
