// The names of the play screen's helpers: the magnifier, hints, the tutorial
// and the in-play options overlay, which create, find and remove each other.
#pragma once

namespace ts::obj {

inline constexpr const char* oLupa = "oLupa";
inline constexpr const char* oView = "oView";
inline constexpr const char* oBarra = "oBarra";
inline constexpr const char* oHand = "oHand";
inline constexpr const char* oHand2 = "oHand2";
inline constexpr const char* oHint = "oHint";
inline constexpr const char* oHint2 = "oHint2";
inline constexpr const char* oTuto = "oTuto";
inline constexpr const char* oPlay2 = "oPlay2";
inline constexpr const char* oTutoHint = "oTutoHint";
inline constexpr const char* oTutoZoom = "oTutoZoom";
inline constexpr const char* oPlayOptions = "oPlayOptions";
inline constexpr const char* oHelp = "oHelp";

}  // namespace ts::obj
