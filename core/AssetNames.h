// The names of the content pack's fonts and of the sounds that more than one
// file plays: where code draws text or plays one of these sounds, it names it
// through these.
#pragma once

namespace ts::asset {

// Fonts.
inline constexpr const char* font0 = "font0";  // regular: labels, descriptions, the score
inline constexpr const char* font1 = "font1";  // bold: counts, titles, the page number
inline constexpr const char* font4 = "font4";  // large bold: the level banner's number

// Sounds.
inline constexpr const char* sound_button = "sound_button";          // a confirmed button
inline constexpr const char* sound_background = "sound_background";  // the play screen's music
inline constexpr const char* sound_victory = "sound_victory";        // a won attempt (stopped under an ad)
inline constexpr const char* sound_lose = "sound_lose";              // a lost attempt (stopped under an ad)

}  // namespace ts::asset
