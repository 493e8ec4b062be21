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
inline constexpr double kFoundX = 100, kFoundY = kTopRowY + 16;      // oInfo: its count stands 16 pixels above it
inline constexpr double kLivesPlateX = 218, kLivesPlateScale = 1.3;  // oVidas: the hearts clear its badge
inline constexpr double kScoreX = 336;
inline constexpr double kCreditsX = 421;

// The play buttons: the magnifier, the options and the hint. Each takes
// touches within 31 pixels of its centre: 62-pixel targets 58 pixels apart,
// the row's lowest touch at y 736, clear of the banner (y 740 down). The
// tutorial's picture points down at the magnifier and the hint where they stand.
inline constexpr double kButtonRowY = 706;
inline constexpr double kLupaX = 120;
inline constexpr double kOptionsX = 240;
inline constexpr double kHintX = 360;

}  // namespace ts::hud
