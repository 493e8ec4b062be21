// The promotion screens' object names and the look they share.
#pragma once
#include "engine/Types.h"

namespace ts::promo {

inline constexpr const char* oDayGame = "oDayGame";
inline constexpr const char* oMoreGames = "oMoreGames";
inline constexpr const char* oGplay = "oGplay";
inline constexpr const char* oLoading = "oLoading";
inline constexpr const char* oView2 = "oView2";

// Drawing depths: the screen objects draw their backgrounds, so the open
// button and the loading indicator stand nearer than they do.
inline constexpr int kScreenDepth = 500;
inline constexpr int kOverDepth = -10;

}  // namespace ts::promo
