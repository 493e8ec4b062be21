// The start screen "rStart": its ground, the title banner and the play button
// `oPlay`, whose action is the next-unfinished-level choice.
//
// The places of the buttons that join it later are kept free here: the row of
// round 84-pixel buttons (levels, options, statistics, more games) and the
// exit button `obj_back` in the bottom right-hand corner.
#pragma once

namespace ts {

class Runtime;

namespace startlayout {
inline constexpr double kPlayX = 240, kPlayY = 420;
// Centres of the four round buttons, left to right: levels, options,
// statistics, more games.
inline constexpr double kRoundY = 560;
inline constexpr double kRoundX[4] = {75, 185, 295, 405};
// Where obj_back is placed (it moves itself 5 left and 10 up on this screen).
inline constexpr double kExitX = 445, kExitY = 760;
}  // namespace startlayout

// Defines rStart with its objects.
void registerStartScreen(Runtime& rt);

}  // namespace ts
