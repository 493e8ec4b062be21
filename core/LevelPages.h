// The level-select pages: 300 levels, eight to a page, and which page shows a
// level. Shared by level select itself and by the buttons elsewhere that open it.
#pragma once

#include "core/Geometry.h"

namespace ts {

class Runtime;

// The level of slot 1..8 on page `page`.
inline int levelOfSlot(int page, int slot) { return kLevelsPerPage * (page - 1) + slot; }

// The number of levels and of pages, as the controller holds them.
int levelCount();
int pageCount();

// The action of `oLevels`: level select on the page of the current level.
// After the last level (301) it shows the last page; a level outside the
// table with no page saved shows the first.
void openLevelSelect(Runtime& rt);

}  // namespace ts
