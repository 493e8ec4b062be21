// Drawing depths of the play screen (smaller is nearer the viewer). The order
// also decides who takes a release first: the spots before the miss areas,
// the results buttons before anything under them.
#pragma once

namespace ts::depth {

inline constexpr int kGround = 200;    // the screen's ground and the separator
inline constexpr int kPicture = 190;   // the two copies of the level's picture
inline constexpr int kMissArea = 150;  // under the spots: a spot takes a release first
inline constexpr int kSpot = 140;
inline constexpr int kFound = 130;
inline constexpr int kCross = 120;
inline constexpr int kHintRing = 110;  // over the spot it marks: a release on both reaches the ring first
inline constexpr int kHud = 100;
inline constexpr int kBars = 90;  // the magnifier's bars over the strips, and over the HUD's edge
// The magnifier's and the hint's buttons, while the tutorial shows them over its ground.
inline constexpr int kTutorialButtons = -4;
inline constexpr int kTutorialPicture = -3;
inline constexpr int kOptionsClosed = -1;  // the options button; the backdrop hides it at the attempt's end
inline constexpr int kBackdrop = -2;       // the backdrop of the attempt's end, the tutorial and the overlay
inline constexpr int kMedal = -5;
inline constexpr int kPanel = -6;
inline constexpr int kResultButton = -8;
inline constexpr int kCover = -20;          // the fade over the level as it opens
inline constexpr int kBanner = -30;         // the level number, over the fade
inline constexpr int kOptionsOpen = -6;     // the options button, over the overlay's backdrop
inline constexpr int kOverlayBanner = -40;  // the overlay's title banner, under its buttons
inline constexpr int kOverlayButton = -41;
inline constexpr int kOverlayIndicator = -42;  // a setting's indicator, on its toggle
inline constexpr int kTutorialMark = -50;      // the tutorial's rings and magnifier mark
inline constexpr int kHand = -51;              // the pointing hands, over what they point at
inline constexpr int kTutorialClose = -52;

}  // namespace ts::depth
