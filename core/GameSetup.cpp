#include "core/GameSetup.h"

#include "screens/DemoScreen.h"

namespace ts {

void registerGame(Runtime& rt) {
  // Until the game's own screens arrive, the runtime's demo screen opens.
  registerDemoScreen(rt);
}

}  // namespace ts
