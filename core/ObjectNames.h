// The names of the game's objects that more than one file uses: where one
// object creates, finds or places another, it names it through these.
#pragma once

namespace ts::obj {

// The play screen.
inline constexpr const char* o0 = "o0";
inline constexpr const char* oFalse1 = "oFalse1";
inline constexpr const char* oFalse2 = "oFalse2";
inline constexpr const char* oFondo = "oFondo";
inline constexpr const char* oLevels = "oLevels";
inline constexpr const char* oMenu = "oMenu";
inline constexpr const char* oNext = "oNext";
inline constexpr const char* oRetry = "oRetry";
inline constexpr const char* oScore1 = "oScore1";
inline constexpr const char* oScore2 = "oScore2";
inline constexpr const char* oShowLevel = "oShowLevel";
inline constexpr const char* oTrans = "oTrans";
inline constexpr const char* oWin = "oWin";
inline constexpr const char* oWinF = "oWinF";
inline constexpr const char* oX = "oX";

// The menu screens and the back navigation.
inline constexpr const char* oBack = "oBack";
inline constexpr const char* oBgMenu = "oBgMenu";
inline constexpr const char* obj_back = "obj_back";
inline constexpr const char* oCartel = "oCartel";
inline constexpr const char* oCompleted = "oCompleted";
inline constexpr const char* oMiniLevel = "oMiniLevel";
inline constexpr const char* oMiniLevels = "oMiniLevels";  // + "1".."8": the thumbnails of a page
inline constexpr const char* oMusicT = "oMusicT";
inline constexpr const char* oRecuadro = "oRecuadro";
inline constexpr const char* oSonidoT = "oSonidoT";
inline constexpr const char* oTrans2 = "oTrans2";
inline constexpr const char* oVibrateT = "oVibrateT";

// The settings' toggles: the options screen places them, the in-play options overlay creates them.
inline constexpr const char* oSound = "oSound";
inline constexpr const char* oMusic = "oMusic";
inline constexpr const char* oVibrate = "oVibrate";

}  // namespace ts::obj
