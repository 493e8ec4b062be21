// The two modes through which the play screen's objects agree: `play` says
// what a tap does now, `back` what the device back key does. Every value
// either may hold is named here, and isPlayMode/isBackMode are the one place
// that says which values are legal.
#pragma once

namespace ts {

// What a tap on the play screen does now.
namespace playmode {
inline constexpr int kClosed = 0;
inline constexpr int kOpen = 1;
inline constexpr int kCounting = 2;  // a find's count-up is running
inline constexpr int kTaken = 3;     // this release has been taken already
inline constexpr int kOverlay = 5;   // the in-play options overlay is open
inline constexpr int kTutorial = 99;
}  // namespace playmode

// What the device back key does now.
namespace backmode {
inline constexpr int kNavigate = 0;
inline constexpr int kCloseOverlay = 1;
inline constexpr int kEndTutorial = 2;
inline constexpr int kMagnifier = 30;
inline constexpr int kIgnore = 99;
}  // namespace backmode

constexpr bool isPlayMode(int p) {
  using namespace playmode;
  return p == kClosed || p == kOpen || p == kCounting || p == kTaken || p == kOverlay || p == kTutorial;
}

constexpr bool isBackMode(int b) {
  using namespace backmode;
  return b == kNavigate || b == kCloseOverlay || b == kEndTutorial || b == kMagnifier || b == kIgnore;
}

// Free play: a tap on the pictures finds or misses. The overlay and the
// tutorial hold the taps themselves, and only they give them back.
constexpr bool isFreePlay(int p) {
  using namespace playmode;
  return p == kOpen || p == kCounting || p == kTaken;
}

// The state of a level, `nivel`.
namespace levelstate {
inline constexpr int kOpen = 1;
inline constexpr int kCompleted = 2;
}  // namespace levelstate

}  // namespace ts
