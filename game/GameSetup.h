// The game's registration with the runtime: every object type and screen, the
// first screen, and the game's part of the automation state.
#pragma once

namespace ts {

class Runtime;

void registerGame(Runtime& rt);

}  // namespace ts
