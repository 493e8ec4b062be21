// Where the HUD's parts stand, below the pictures (y 608 down). The bottom
// 60 pixels (y 740 to 800) are kept free for the ad banner.
//
// The top row holds the displays: the found counter, the lives (hearts on a
// plate stretched to hold three), the score, and the credits button. The row
// below is for the play buttons.
#pragma once

namespace ts::hud {

// The first heart's top-left corner; each next heart one image width on.
inline constexpr double kLivesX = 189, kLivesY = 618;

inline constexpr double kTopRowY = 640;
inline constexpr double kFoundX = 100, kFoundY = kTopRowY + 16;  // oInfo: its count stands 16 pixels above it
inline constexpr double kLivesPlateX = 218, kLivesPlateScale = 1.3;  // oVidas: the hearts clear its badge
inline constexpr double kScoreX = 336;
inline constexpr double kCreditsX = 421;

// The play buttons: the magnifier (62 pixels), the hint and the options.
inline constexpr double kButtonRowY = 706;
inline constexpr double kLupaX = 144;
inline constexpr double kHintX = 240;
inline constexpr double kOptionsX = 336;

}  // namespace ts::hud
