#include "core/NextLevel.h"

#include <cassert>

#include "core/Control.h"
#include "core/GameState.h"
#include "core/Rooms.h"
#include "engine/Runtime.h"

namespace ts {

bool nextUnfinishedLevelStep() {
  oControl* c = control();
  assert(c && "the controller exists from start-up on");
  Runtime& rt = c->rt();
  GameState& g = gs(rt);

  // A step that does not follow the previous one by a frame starts a new search.
  if (g.search.lastFrame != rt.frame() - 1) g.search.skipped = 0;
  g.search.lastFrame = rt.frame();
  auto open = [&](const char* room) {
    g.search = {};
    rt.gotoRoom(room);
    return true;
  };

  // Every difference of every level found: the other games are all that is left.
  if (g.ok == kDifferences * c->level) return open(kMoreRoom);
  // Past the last level (after winning it), or a level no screen can show.
  if (g.level > c->level || g.level < 1) g.level = 1;
  if (g.gridAt(g.level, row::kFoundCount) == 5) {
    // A whole round of complete levels (a save written part-way, where `ok`
    // fell behind): searching on would never end.
    if (++g.search.skipped >= c->level) return open(kMoreRoom);
    g.level += 1;
    return false;
  }
  return open(kPlayRoom);
}

}  // namespace ts
