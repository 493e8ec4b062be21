// The feed parser on its own: split, the parse with its counts, the files.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/PromoFeed.h"

namespace ts::promo {
namespace {

struct SplitCase {
  const char* text;
  const char* tag;
  const char* expected;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, ReturnsTheTextBetweenTheFirstTags) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(split(c.text, c.tag), c.expected) << "text: " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    ::testing::Values(SplitCase{"<a>xy</a>", "a", "xy"},               // one element, two letters
                      SplitCase{"</a> then <a>late", "a", ""},         // the only closing tag stands first
                      SplitCase{"</a><a>xy</a>", "a", ""},             // the first closer counts, even a stray one
                      SplitCase{"<a>xy", "a", ""},                     // no closing tag
                      SplitCase{"xy</a>", "a", ""},                    // no opening tag
                      SplitCase{"<a></a>", "a", ""},                   // empty content
                      SplitCase{"<a>1</a><a>2</a>", "a", "1"},         // the first element
                      SplitCase{"<a>1<a>2</a>", "a", "1<a>2"},         // first opener to first closer
                      SplitCase{"<A>xy</A>", "a", ""},                 // names match with case
                      SplitCase{"<a> x \n</a>", "a", " x \n"},         // no trimming
                      SplitCase{"<a>&amp;</a>", "a", "&amp;"},         // no entity decoding
                      SplitCase{"<ab>no</ab><a>yes</a>", "a", "yes"},  // a longer name is another tag
                      SplitCase{"<a>", "a", ""},                       // the closer cannot be found inside the opener
                      SplitCase{"", "a", ""}));

TEST(SplitTest, ReadsTheCallersDelimiters) {
  EXPECT_EQ(split("[a]xy[|a]", "a", TagSymbols{'[', ']', '|'}), "xy");
  EXPECT_EQ(split("<a>xy</a>", "a", TagSymbols{'[', ']', '|'}), "");
}

std::string game(const std::string& name, const std::string& image = "img", const std::string& url = "url") {
  return "<game><gameName>" + name + "</gameName><gameDescription>about " + name + "</gameDescription><gameImage>" +
         image + "</gameImage><gameURL>" + url + "</gameURL><gamePrice>Free</gamePrice></game>";
}

TEST(ParseFeedTest, TwoWellFormedEntriesInDocumentOrder) {
  const std::string doc = "<html><body>\n<moreGames>\n" + game("Alpha", "a.png", "https://a") + "\n" +
                          game("Beta", "b.png", "https://b") + "\n</moreGames></body></html>";
  const auto entries = parseFeed(doc);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].gameName, "Alpha");
  EXPECT_EQ(entries[0].gameDescription, "about Alpha");
  EXPECT_EQ(entries[0].gameImage, "a.png");
  EXPECT_EQ(entries[0].gameURL, "https://a");
  EXPECT_EQ(entries[0].gamePrice, "Free");
  EXPECT_EQ(entries[1].gameName, "Beta");
  EXPECT_EQ(entries[1].gameImage, "b.png");
  EXPECT_EQ(entries[1].gameURL, "https://b");
}

TEST(ParseFeedTest, DifferingTagCountsGiveAnEmptyList) {
  // Three openers, two closers.
  const std::string doc = "<moreGames>" + game("A") + game("B") + "<game><gameName>C</gameName></moreGames>";
  EXPECT_TRUE(parseFeed(doc).empty());
  // Two openers, three closers.
  EXPECT_TRUE(parseFeed("<moreGames>" + game("A") + game("B") + "</game></moreGames>").empty());
}

TEST(ParseFeedTest, DocumentsWithoutEntriesGiveAnEmptyList) {
  EXPECT_TRUE(parseFeed("").empty());
  EXPECT_TRUE(parseFeed(game("Outside")).empty());                        // no moreGames element
  EXPECT_TRUE(parseFeed("<moreGames>nothing here</moreGames>").empty());  // no game element
  EXPECT_TRUE(parseFeed("</moreGames><moreGames>" + game("A")).empty());  // closer before opener
}

TEST(ParseFeedTest, OnlyTheFirstMoreGamesElementIsRead) {
  const auto entries = parseFeed("<moreGames>" + game("In") + "</moreGames>" + game("Out") + "</moreGames>");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].gameName, "In");
}

TEST(ParseFeedTest, AMissingElementComesFromALaterEntryOrIsEmpty) {
  const std::string doc =
      "<moreGames>"
      "<game><gameName>A</gameName></game>"
      "<game><gameName>B</gameName><gameURL>https://b</gameURL></game>"
      "<game><gameName>C</gameName></game>"
      "</moreGames>";
  const auto entries = parseFeed(doc);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].gameURL, "https://b");  // borrowed from the next entry
  EXPECT_EQ(entries[1].gameURL, "https://b");
  EXPECT_EQ(entries[2].gameURL, "");  // none left
  EXPECT_EQ(entries[2].gameName, "C");
}

// Entries that lack an element borrow it from a later one: a huge one must
// not be copied into each of them. The first to borrow it keeps it whole, and
// the entry it belongs to keeps it too.
TEST(ParseFeedTest, AHugeBorrowedElementIsNotCopiedIntoEveryEntry) {
  const std::string huge(1u << 20, 'x');
  std::string doc = "<moreGames>";
  for (int i = 0; i < kMaxFeedEntries - 1; ++i) doc += "<game></game>";
  doc += game(huge) + "</moreGames>";
  const auto entries = parseFeed(doc);
  ASSERT_EQ(static_cast<int>(entries.size()), kMaxFeedEntries);
  EXPECT_EQ(entries[0].gameName, huge);
  EXPECT_EQ(entries[1].gameName, "");
  size_t held = 0;
  for (const FeedEntry& e : entries)
    held += e.gameName.size() + e.gameDescription.size() + e.gameImage.size() + e.gameURL.size() + e.gamePrice.size();
  EXPECT_LE(held, 2 * doc.size());
  EXPECT_EQ(entries.back().gameName, huge);
}

// The entry that owns an element is never the one left without it, however
// much the entries before it borrowed.
TEST(ParseFeedTest, AnEntryKeepsItsOwnElementAfterOthersBorrowedIt) {
  const std::string text(600, 'd');
  const std::string doc =
      "<moreGames><game><gameName>A</gameName></game><game><gameName>B</gameName></game>"
      "<game><gameName>C</gameName><gameDescription>" +
      text + "</gameDescription></game></moreGames>";
  const auto entries = parseFeed(doc);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].gameDescription, text);  // borrowed
  EXPECT_EQ(entries[2].gameDescription, text);  // its own
  EXPECT_EQ(entries[2].gameName, "C");
}

TEST(ParseFeedTest, NamesKeepTheirBlanks) {
  const auto entries = parseFeed("<moreGames>" + game(" Twinsight ") + "</moreGames>");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].gameName, " Twinsight ");
}

// The parse as the feed's format defines it, step by step on the text: the
// parser must give the same entries, however it gets there.
std::vector<FeedEntry> parseByDefinition(const std::string& document) {
  std::string rest = split(document, "moreGames");
  const int opened = countOccurrences(rest, "<game>");
  if (opened != countOccurrences(rest, "</game>")) return {};
  std::vector<FeedEntry> out;
  size_t budget = rest.size();
  for (int i = 0; i < opened && i < kMaxFeedEntries; ++i) {
    const size_t end = rest.find("</game>");
    auto element = [&rest, &budget, end](const char* tag) {
      std::string text = split(rest, tag);
      if (rest.find("<" + std::string(tag) + ">") < end) return text;  // the entry's own
      if (text.size() > budget) return std::string();
      budget -= text.size();
      return text;
    };
    FeedEntry e;  // taken in the parser's order, which decides who gets the budget
    e.gameName = element("gameName");
    e.gameDescription = element("gameDescription");
    e.gameURL = element("gameURL");
    e.gamePrice = element("gamePrice");
    e.gameImage = element("gameImage");
    out.push_back(std::move(e));
    rest.erase(0, rest.find("</game>") + 1);
  }
  return out;
}

TEST(ParseFeedTest, AgreesWithTheDefinitionOnRandomDocuments) {
  const char* pieces[] = {"<game>",      "</game>",
                          "<gameName>",  "</gameName>",
                          "<gameImage>", "</gameImage>",
                          "<gameURL>",   "</gameURL>",
                          "<moreGames>", "</moreGames>",
                          "<",           ">",
                          "/",           "x",
                          "y",           " "};
  std::mt19937 rng(7);
  for (int round = 0; round < 3000; ++round) {
    std::string doc;
    const int n = static_cast<int>(rng() % 60);
    for (int i = 0; i < n; ++i) doc += pieces[rng() % std::size(pieces)];
    const auto got = parseFeed(doc);
    const auto want = parseByDefinition(doc);
    ASSERT_EQ(got.size(), want.size()) << doc;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].gameName, want[i].gameName) << doc;
      EXPECT_EQ(got[i].gameImage, want[i].gameImage) << doc;
      EXPECT_EQ(got[i].gameURL, want[i].gameURL) << doc;
    }
  }
}

TEST(ParseFeedTest, ReadsAtMostTheEntryCap) {
  std::string doc = "<moreGames>";
  for (int i = 0; i < kMaxFeedEntries + 10; ++i) doc += game("G" + std::to_string(i));
  const auto entries = parseFeed(doc + "</moreGames>");
  ASSERT_EQ(static_cast<int>(entries.size()), kMaxFeedEntries);
  EXPECT_EQ(entries.back().gameName, "G" + std::to_string(kMaxFeedEntries - 1));
}

TEST(FeedFilesTest, ByPlatformAndDayGame) {
  EXPECT_EQ(dayGameFile(FeedPlatform::Android, 1), "daygame.html");
  EXPECT_EQ(dayGameFile(FeedPlatform::Android, 2), "daygame2.html");
  EXPECT_EQ(dayGameFile(FeedPlatform::IOS, 1), "idaygame.html");
  EXPECT_EQ(dayGameFile(FeedPlatform::IOS, 2), "idaygame2.html");
  EXPECT_EQ(dayGameFile(FeedPlatform::Android, 0), "");
  EXPECT_EQ(dayGameFile(FeedPlatform::IOS, 3), "");
  EXPECT_EQ(moreGamesFile(FeedPlatform::Android), "moregames.html");
  EXPECT_EQ(moreGamesFile(FeedPlatform::IOS), "imoregames.html");
}

}  // namespace
}  // namespace ts::promo
