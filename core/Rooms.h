// The names of the game's screens.
#pragma once
#include "core/PromoFeed.h"

namespace ts {

inline constexpr const char* kSplashRoom = "splash";
inline constexpr const char* kStartRoom = "rStart";
inline constexpr const char* kPlayRoom = "rPlay";
inline constexpr const char* kLevelRoom = "rLevel";
inline constexpr const char* kOptionRoom = "rOption";
inline constexpr const char* kStatRoom = "rStat";
inline constexpr const char* kMoreRoom = "rMore";
inline constexpr const char* kPubRoom = "rPub";

// The more-games screen is taller than the display: its view scrolls down a
// list of up to kMaxFeedEntries rows of 176 pixels, the first at y 102, with a
// margin of 32 below the last.
inline constexpr int kMoreRoomHeight = 102 + 176 * promo::kMaxFeedEntries + 32;

}  // namespace ts
