// The play screen "rPlay": its object types and layout.
#pragma once
#include "core/Control.h"

namespace ts {

class Runtime;

void registerPlayScreen(Runtime& rt);

// The play screen's part of the controller's actions: a find's effects and
// the results panel (play/LevelEnd.h).
PlayHandOffs playHandOffs();

}  // namespace ts
