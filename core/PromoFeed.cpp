#include "core/PromoFeed.h"

namespace ts::promo {

std::string split(std::string_view text, std::string_view tag, TagSymbols symbols) {
  std::string opening;
  opening.reserve(tag.size() + 2);
  opening += symbols.open;
  opening += tag;
  opening += symbols.close;
  // The closing tag is the opening one with the slash after its first character.
  std::string closing = opening;
  closing.insert(closing.begin() + 1, symbols.slash);

  const size_t openAt = text.find(opening);
  const size_t closeAt = text.find(closing);
  if (openAt == std::string_view::npos || closeAt == std::string_view::npos) return {};
  const size_t contentAt = openAt + opening.size();
  if (closeAt < contentAt) return {};
  return std::string(text.substr(contentAt, closeAt - contentAt));
}

int countOccurrences(std::string_view text, std::string_view needle) {
  if (needle.empty()) return 0;
  int count = 0;
  for (size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + needle.size()))
    ++count;
  return count;
}

namespace {

std::string tagText(char a, std::string_view name, char b) {
  std::string t;
  t += a;
  t += name;
  t += b;
  return t;
}

}  // namespace

std::vector<FeedEntry> parseFeed(std::string_view document, TagSymbols symbols) {
  const std::string content = split(document, "moreGames", symbols);
  const std::string opening = tagText(symbols.open, "game", symbols.close);
  std::string closing = opening;
  closing.insert(closing.begin() + 1, symbols.slash);

  const int opened = countOccurrences(content, opening);
  const int closed = countOccurrences(content, closing);
  if (opened != closed) return {};

  std::vector<FeedEntry> entries;
  entries.reserve(static_cast<size_t>(opened));
  std::string_view rest = content;
  for (int i = 0; i < opened; ++i) {
    FeedEntry e;
    e.gameName = split(rest, "gameName", symbols);
    e.gameDescription = split(rest, "gameDescription", symbols);
    e.gameURL = split(rest, "gameURL", symbols);
    e.gamePrice = split(rest, "gamePrice", symbols);
    e.gameImage = split(rest, "gameImage", symbols);
    entries.push_back(std::move(e));
    // Drop everything up to and including the "<" of the first "</game>";
    // the counts matched, so one is always left for each entry.
    const size_t end = rest.find(closing);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return entries;
}

std::string dayGameFile(FeedPlatform platform, int daygame) {
  if (daygame != 1 && daygame != 2) return {};
  std::string name = platform == FeedPlatform::IOS ? "idaygame" : "daygame";
  if (daygame == 2) name += '2';
  return name + ".html";
}

std::string moreGamesFile(FeedPlatform platform) {
  return platform == FeedPlatform::IOS ? "imoregames.html" : "moregames.html";
}

}  // namespace ts::promo
