#include "core/PromoFeed.h"

#include <algorithm>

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
  for (size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + needle.size())) ++count;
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

std::string closingOf(const std::string& opening, char slash) {
  std::string closing = opening;
  closing.insert(closing.begin() + 1, slash);
  return closing;
}

// Every place one tag starts in a text, walked forward: each entry's search
// starts where the previous one cut, so the whole parse reads the text a
// fixed number of times however many entries it holds.
class TagPlaces {
 public:
  TagPlaces(std::string_view text, std::string tag) : tag_(std::move(tag)) {
    for (size_t at = text.find(tag_); at != std::string_view::npos; at = text.find(tag_, at + 1)) at_.push_back(at);
  }
  // The first place at or after `from`.
  size_t firstFrom(size_t from) {
    while (next_ < at_.size() && at_[next_] < from) ++next_;
    return next_ < at_.size() ? at_[next_] : std::string_view::npos;
  }
  size_t length() const { return tag_.size(); }

 private:
  std::string tag_;
  std::vector<size_t> at_;
  size_t next_ = 0;
};

// split() of the text from `from` on, with the tags' places known.
struct Element {
  TagPlaces opening, closing;

  Element(std::string_view text, std::string_view name, TagSymbols s)
      : opening(text, tagText(s.open, name, s.close)),
        closing(text, closingOf(tagText(s.open, name, s.close), s.slash)) {}

  // `openAt` is set to where the element found opens (npos when none is).
  std::string from(std::string_view text, size_t start, size_t& openAt) {
    openAt = opening.firstFrom(start);
    const size_t closeAt = closing.firstFrom(start);
    if (openAt == std::string_view::npos || closeAt == std::string_view::npos) return {};
    const size_t contentAt = openAt + opening.length();
    if (closeAt < contentAt) return {};
    return std::string(text.substr(contentAt, closeAt - contentAt));
  }
};

}  // namespace

std::vector<FeedEntry> parseFeed(std::string_view document, TagSymbols symbols) {
  const std::string content = split(document, "moreGames", symbols);
  const std::string opening = tagText(symbols.open, "game", symbols.close);
  const std::string closing = closingOf(opening, symbols.slash);

  const int opened = countOccurrences(content, opening);
  const int closed = countOccurrences(content, closing);
  if (opened != closed || opened == 0) return {};

  Element name(content, "gameName", symbols), description(content, "gameDescription", symbols),
      url(content, "gameURL", symbols), price(content, "gamePrice", symbols), image(content, "gameImage", symbols);
  TagPlaces ends(content, closing);
  const int count = std::min(opened, kMaxFeedEntries);
  std::vector<FeedEntry> entries;
  entries.reserve(static_cast<size_t>(count));
  size_t start = 0;  // the remaining content begins here
  size_t end = 0;    // where this entry's "</game>" stands
  size_t budget = content.size();
  // An entry's own element (one that opens before its "</game>") is always
  // kept: together they are no more than the document. Only the copies that
  // an entry borrows from a later one spend the allowance.
  auto take = [&](Element& element) {
    size_t openAt = std::string_view::npos;
    std::string text = element.from(content, start, openAt);
    if (openAt < end) return text;
    if (text.size() > budget) return std::string();
    budget -= text.size();
    return text;
  };
  for (int i = 0; i < count; ++i) {
    end = ends.firstFrom(start);
    FeedEntry e;
    e.gameName = take(name);
    e.gameDescription = take(description);
    e.gameURL = take(url);
    e.gamePrice = take(price);
    e.gameImage = take(image);
    entries.push_back(std::move(e));
    // Drop everything up to and including the "<" of the first "</game>";
    // the counts matched, so one is always left for each entry.
    if (end == std::string_view::npos) break;
    start = end + 1;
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
