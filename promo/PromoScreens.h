// The promotion screens: the game of the day (rPub, which no screen of the
// game opens) and the list of more games on rMore.
#pragma once

namespace ts {

class Runtime;

// Runs after the screens are registered: it defines rPub and adds the list to
// rMore's layout.
void registerPromoScreens(Runtime& rt);

}  // namespace ts
