// The names of the game's screens.
#pragma once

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
// list of up to 21 rows.
inline constexpr int kMoreRoomHeight = 4096;

}  // namespace ts
