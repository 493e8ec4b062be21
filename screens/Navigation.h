// The ways home: the screens the back button and the back key lead from,
// and the exit question they both ask on the start screen.
#pragma once
#include <string_view>

#include "core/Rooms.h"

namespace ts {

class Runtime;

// Where the secondary screens place their back button: the bottom left-hand
// corner, below everything else (the menu screens draw it a little up and left).
inline constexpr double kBackX = 45, kBackY = 760;

// The secondary screens whose back button and back key open the start screen.
bool leadsHome(std::string_view room);

// "Exit Game?"; on yes the analytics event "Exit" with the current level,
// then the game ends. On no nothing happens.
void askToExit(Runtime& rt);

}  // namespace ts
