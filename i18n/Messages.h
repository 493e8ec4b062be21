// The catalogue of the four questions the game asks in yes/no boxes, one text
// per language index. "#" in a text is a line break of the box; the texts are
// used exactly as they are, blanks included.
#pragma once
#include <string>
#include <string_view>

#include "engine/device/Device.h"

namespace ts {

enum class Message {
  kAskLiked,    // the rate prompt's first question: does the player like the game
  kAskRestart,  // the wipe-progress button: delete all saved progress?
  kAskReplay,   // a completed level chosen in level select: play it again?
};

// The text of `message` in language `idioma` (0..8).
std::string messageText(Message message, int idioma);

// The rate prompt's second question: its first piece, the store's name, its last piece.
std::string askRateText(int idioma, std::string_view storeName);

// The store the game is sold in: "Google Play" on Android and the desktop,
// "App Store" on iOS.
std::string_view storeName(PlatformType platform);

}  // namespace ts
