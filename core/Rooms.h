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

}  // namespace ts
