// The screens around the play screen and the ways between them: the start
// screen's buttons, level select, options, statistics and the more-games
// screen, with the back button and the device back key on each.
#pragma once

namespace ts {

class Runtime;

// Runs after the start screen and the play screen are registered: it adds
// its objects to their layouts and defines rLevel, rOption, rStat and rMore.
void registerScreens(Runtime& rt);

}  // namespace ts
