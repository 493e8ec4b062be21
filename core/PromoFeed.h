// The promotion feed: the text format of the documents that list the
// publisher's other games, and its parser. Both promotion screens and the
// desktop's house ads read it, so it lives in the core as pure functions of
// the document text: no screen, no network, no pictures.
//
// A document may hold anything around one <moreGames> element; only the text
// between its first "<moreGames>" and first "</moreGames>" is read. Inside,
// every <game>...</game> pair is one entry with the elements gameName,
// gameDescription, gameImage (the picture's address), gameURL (the store page)
// and gamePrice. Tags carry no attributes, names match exactly and with case,
// and contents are taken character for character (no trimming, no entities).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ts::promo {

// The tag delimiters. Each caller holds its own three (symbolOpen,
// symbolClose, symbolSlash); the game's callers all use these.
struct TagSymbols {
  char open = '<';
  char close = '>';
  char slash = '/';
};

// The text between the first opening tag of `tag` and the first closing tag of
// `tag` anywhere in `text`. Empty when either tag is missing or when the first
// closing tag does not stand after the end of the first opening tag. The two
// tags need not belong to the same element.
std::string split(std::string_view text, std::string_view tag, TagSymbols symbols = {});

// One entry as the document states it; the picture is only its address here.
struct FeedEntry {
  std::string gameName;
  std::string gameDescription;
  std::string gameImage;  // the picture's address, as written
  std::string gameURL;
  std::string gamePrice;
};

// Number of non-overlapping occurrences of `needle` in `text` (0 for an empty
// needle).
int countOccurrences(std::string_view text, std::string_view needle);

// At most this many entries are read from one document: a feed is outside
// input, and each entry costs a picture request. Real feeds list a handful.
inline constexpr int kMaxFeedEntries = 64;

// The entries of a document, in document order (the first kMaxFeedEntries). Empty when the document has no
// moreGames element, no game element, or differing counts of "<game>" and
// "</game>" (a malformed feed). Each entry takes, for each element, the first
// occurrence of that element in what is left after the previous entry's
// "</game>": an entry that lacks an element takes it from a later entry, or
// gets the empty text when none has it. An entry always keeps its own
// elements; the copies borrowed from later entries together hold no more text
// than the moreGames content itself: a borrowed element that would take them
// past it reads as empty (it could otherwise be copied into every entry, 64
// times the document in memory).
std::vector<FeedEntry> parseFeed(std::string_view document, TagSymbols symbols = {});

// --- The feed files on the promotion server.
enum class FeedPlatform { Android, IOS };  // the desktop build reads Android's

// The game-of-the-day file for `daygame` (1 or 2); empty for any other value,
// which means no request is made.
std::string dayGameFile(FeedPlatform platform, int daygame);
// The more-games file.
std::string moreGamesFile(FeedPlatform platform);

}  // namespace ts::promo
