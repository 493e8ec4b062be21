// One screen's list through its life: the answer, the pictures in any order,
// this game's entry taken out, and the addresses it will follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PromoFeedAddress.h"
#include "core/PromoFeedList.h"
#include "engine/net/Addresses.h"

namespace ts::promo {
namespace {

// Follows one feed list from the request to the entries shown, then checks which addresses may be
// fetched or opened. An answer counts only if it carries the id stored in get; it fills the
// entries and starts one picture load for each. Pictures then find their slot by load id, and the
// last entry's picture makes the list visible. An entry with this game's own name is recognised
// when its picture arrives, and compact takes it out by moving the later ones up.
constexpr const char* kThisGame = "Twinsight";

std::string feedOf(const std::vector<std::string>& names) {
  std::string doc = "<moreGames>";
  for (const std::string& n : names)
    doc += "<game><gameName>" + n + "</gameName><gameDescription>d " + n + "</gameDescription><gameImage>" + n +
           ".png</gameImage><gameURL>https://store/" + n + "</gameURL><gamePrice>1</gamePrice></game>";
  return doc + "</moreGames>";
}

// A list answered with `names`; picture loads get ids 101, 102, ... in entry order.
struct Answered {
  FeedList list{kThisGame};
  std::vector<std::string> requested;
  explicit Answered(const std::vector<std::string>& names) {
    // Must be set before the answer, which is ignored unless its id matches.
    list.get = 7;
    list.answer(7, 0, feedOf(names), [this](const std::string& a) {
      requested.push_back(a);
      // The address is stored first, so the first load returns 100 + 1 = 101.
      return 100 + static_cast<int>(requested.size());
    });
  }
  int idOf(int entry) const { return 101 + entry; }
};

// gameCount is 0 although the arrays already hold one blank slot, so their size does not tell how
// many games there are.
TEST(FeedListTest, StartsWithOneEmptyEntry) {
  FeedList list(kThisGame);
  EXPECT_EQ(list.gameCount, 0);
  ASSERT_EQ(list.gameName.size(), 1u);
  EXPECT_EQ(list.gameURL[0], "");
}

TEST(FeedListTest, AnswersOfAnotherRequestOrAFailureAreIgnored) {
  FeedList list(kThisGame);
  list.get = 3;
  int loads = 0;
  auto load = [&](const std::string&) { return ++loads; };
  // First a foreign id, then the right id with a failure status. Neither may start a load or use
  // up the request, since the good answer after them must still be accepted.
  list.answer(4, 0, feedOf({"A"}), load);
  list.answer(3, -1, feedOf({"A"}), load);
  EXPECT_EQ(list.gameCount, 0);
  EXPECT_EQ(loads, 0);
  list.answer(3, 0, feedOf({"A"}), load);
  EXPECT_EQ(list.gameCount, 1);
  EXPECT_EQ(loads, 1);
}

TEST(FeedListTest, OnePictureLoadPerEntryInOrder) {
  Answered a({"A", "B", "C"});
  EXPECT_EQ(a.requested, (std::vector<std::string>{"A.png", "B.png", "C.png"}));
  // These ids are what later ties an arriving picture to its entry.
  EXPECT_EQ(a.list.imageReference, (std::vector<int>{101, 102, 103}));
}

TEST(FeedListTest, TheLastPictureArrivingFirstShowsTheListAtOnce) {
  Answered a({"A", "B", "C"});
  // True is returned for the picture that makes the list visible; the one arriving later only
  // fills its slot.
  EXPECT_TRUE(a.list.pictureArrived(a.idOf(2), 0, 55));
  EXPECT_EQ(a.list.loaded, 1);
  EXPECT_EQ(a.list.gameImage, (std::vector<int>{0, 0, 55}));
  // The others still land in their own slots afterwards.
  EXPECT_FALSE(a.list.pictureArrived(a.idOf(0), 0, 66));
  EXPECT_EQ(a.list.gameImage, (std::vector<int>{66, 0, 55}));
}

TEST(FeedListTest, OtherPicturesDoNotShowTheList) {
  Answered a({"A", "B", "C"});
  a.list.pictureArrived(a.idOf(0), 0, 1);
  a.list.pictureArrived(a.idOf(1), 0, 2);
  a.list.pictureArrived(999, 0, 3);         // another screen's picture
  a.list.pictureArrived(a.idOf(2), -1, 0);  // the last one failed
  EXPECT_EQ(a.list.loaded, 0);
  // Until the list is loaded, compact must leave it alone, and organized stays 0.
  a.list.compact();
  EXPECT_EQ(a.list.organized, 0);
}

TEST(FeedListTest, ThisGameInTheMiddleOfThreeIsTakenOut) {
  Answered a({"A", kThisGame, "C"});
  for (int i : {0, 1, 2}) a.list.pictureArrived(a.idOf(i), 0, 10 + i);
  EXPECT_EQ(a.list.doRemove, 1);
  EXPECT_EQ(a.list.remove, 1);
  EXPECT_EQ(a.list.sub, 1);
  a.list.compact();
  EXPECT_EQ(a.list.organized, 1);
  ASSERT_EQ(a.list.shown(), 2);
  EXPECT_EQ(a.list.gameName[0], "A");
  EXPECT_EQ(a.list.gameName[1], "C");
  EXPECT_EQ(a.list.gameURL[1], "https://store/C");
  EXPECT_EQ(a.list.gameDescription[1], "d C");
  // C moved from slot 2 to slot 1 and took all its fields along, including picture 10 + 2 = 12.
  EXPECT_EQ(a.list.gameImage[1], 12);
}

// The name is compared exactly: the leading blank makes it another game, so nothing is removed.
TEST(FeedListTest, ANameWithBlanksIsNotThisGame) {
  Answered a({" Twinsight", "B"});
  for (int i : {0, 1}) a.list.pictureArrived(a.idOf(i), 0, 1);
  EXPECT_EQ(a.list.doRemove, 0);
  EXPECT_EQ(a.list.shown(), 2);
}

TEST(FeedListTest, AFeedOfOnlyThisGameShowsNothing) {
  Answered a({kThisGame});
  // The only entry is both the last one, which makes the list loaded, and this game, which is
  // taken out; loaded with nothing to show is a valid state.
  a.list.pictureArrived(a.idOf(0), 0, 1);
  a.list.compact();
  EXPECT_EQ(a.list.loaded, 1);
  EXPECT_EQ(a.list.shown(), 0);
}

TEST(FeedListTest, ThisGameRecognisedAfterTheCompactionStillLeaves) {
  // Its picture comes after the last one and after the first drawing: it
  // must not stay in the list while the last game is hidden instead.
  Answered a({"A", kThisGame, "C"});
  a.list.pictureArrived(a.idOf(2), 0, 12);
  a.list.compact();
  // This game's picture is still missing, so it has not been recognised and all three entries
  // count.
  EXPECT_EQ(a.list.shown(), 3);
  a.list.pictureArrived(a.idOf(1), 0, 11);
  a.list.compact();
  ASSERT_EQ(a.list.shown(), 2);
  EXPECT_EQ(a.list.gameName[0], "A");
  EXPECT_EQ(a.list.gameName[1], "C");
  EXPECT_EQ(a.list.gameImage[1], 12);
}

TEST(FeedListTest, APictureAfterTheCompactionLandsBesideItsOwnTitle) {
  Answered a({"A", kThisGame, "C", "D"});
  for (int i : {1, 3}) a.list.pictureArrived(a.idOf(i), 0, 10 + i);
  a.list.compact();
  ASSERT_EQ(a.list.gameName[1], "C");
  // Load 103 was started for slot 2, but C now sits in slot 1. The load ids have to move with the
  // entries, or this picture would replace D's.
  a.list.pictureArrived(a.idOf(2), 0, 12);  // C's picture, late
  EXPECT_EQ(a.list.gameImage[1], 12);
  EXPECT_EQ(a.list.gameImage[2], 13);  // D keeps its own
}

TEST(FeedListTest, AtMostOneEntryLeaves) {
  Answered a({kThisGame, "B", kThisGame});
  for (int i : {0, 1, 2}) a.list.pictureArrived(a.idOf(i), 0, 1);
  a.list.compact();
  // A second call must change nothing, or it would take out another entry.
  a.list.compact();
  EXPECT_EQ(a.list.remove, 2);  // the one whose picture came last
  ASSERT_EQ(a.list.shown(), 2);
  EXPECT_EQ(a.list.gameName[0], kThisGame);
  EXPECT_EQ(a.list.gameName[1], "B");
}

TEST(FeedListTest, ASlotWithoutALoadIsNeverClaimed) {
  FeedList list(kThisGame);
  list.get = 1;
  // A load id of 0 means that no load was started, so both slots hold 0. A picture reported with
  // id 0 must not match them, even though the numbers are equal.
  list.answer(1, 0, feedOf({"A", "B"}), [](const std::string&) { return 0; });
  EXPECT_FALSE(list.pictureArrived(0, 0, 5));
  EXPECT_EQ(list.loaded, 0);
}

// An address as the feed gives it, the base address it is resolved against, and the result.
struct AddressCase {
  const char* address;
  const char* base;
  const char* expected;  // nullptr: not fetched
};

class PictureAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(PictureAddressTest, FetchesOnlyWebAndTheLocalFolder) {
  const AddressCase& c = GetParam();
  const auto got = pictureAddress(c.address, c.base);
  if (!c.expected) {
    // Prints the address that was wrongly accepted, which the bare failure would not show.
    EXPECT_FALSE(got) << c.address << " -> " << got.value_or("");
  } else {
    ASSERT_TRUE(got) << c.address;
    EXPECT_EQ(*got, c.expected);
  }
}

// Web addresses pass whatever the base is and keep the case of their scheme; relative ones are
// appended to the base. A file address is accepted only under a file base, inside its folder and
// without a step upwards. Blanks become %20 for the web, while for files a blank or a query is
// refused. Tabs, control characters and an empty address are refused too.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureAddressTest,
    ::testing::Values(
        AddressCase{"https://cdn.example/a.png", "file:///pack/promo/", "https://cdn.example/a.png"},
        AddressCase{"HTTP://cdn.example/a.png", "http://h/", "HTTP://cdn.example/a.png"},
        AddressCase{"pictures/a.png", "http://h:8000/promo/", "http://h:8000/promo/pictures/a.png"},
        AddressCase{"pictures/a.png", "file:///pack/promo/", "file:///pack/promo/pictures/a.png"},
        AddressCase{"file:///pack/promo/pictures/a.png", "file:///pack/promo/", "file:///pack/promo/pictures/a.png"},
        AddressCase{"file:///etc/passwd", "file:///pack/promo/", nullptr},
        AddressCase{"file:///pack/promo/../../etc/passwd", "file:///pack/promo/", nullptr},
        AddressCase{"../secret.png", "file:///pack/promo/", nullptr},
        AddressCase{"/etc/passwd", "file:///pack/promo/", nullptr},
        AddressCase{"file:///pack/promo/a.png", "http://h/", nullptr},
        AddressCase{"ftp://h/a.png", "http://h/", nullptr}, AddressCase{"javascript:alert(1)", "http://h/", nullptr},
        AddressCase{"p/0.png?v=2", "http://h/promo/", "http://h/promo/p/0.png?v=2"},
        AddressCase{"https://cdn.example/a.png?v=2", "file:///pack/promo/", "https://cdn.example/a.png?v=2"},
        AddressCase{"my pictures/a b.png", "https://h/", "https://h/my%20pictures/a%20b.png"},
        AddressCase{"https://h/a b.png", "http://h/", "https://h/a%20b.png"},
        AddressCase{"p/0.png?v=2", "file:///pack/promo/", nullptr},
        AddressCase{"a b.png", "file:///pack/promo/", nullptr}, AddressCase{"https://h/a\tb.png", "http://h/", nullptr},
        AddressCase{"p/\x01.png", "http://h/", nullptr}, AddressCase{"", "http://h/", nullptr}));

// Besides http and https, the two store schemes are accepted. A web link also needs a host, so
// three slashes in a row fail, and a blank is refused here rather than escaped.
TEST(LinkTest, OnlyWebAndStoreLinksOpen) {
  EXPECT_TRUE(isOpenableLink("https://play.google.com/store/apps/details?id=x"));
  EXPECT_TRUE(isOpenableLink("http://example.com/"));
  EXPECT_TRUE(isOpenableLink("market://details?id=x"));
  EXPECT_TRUE(isOpenableLink("itms-apps://itunes.apple.com/app/id1"));
  EXPECT_FALSE(isOpenableLink("https:///no-host"));
  EXPECT_FALSE(isOpenableLink("file:///etc/passwd"));
  EXPECT_FALSE(isOpenableLink("javascript:alert(1)"));
  EXPECT_FALSE(isOpenableLink("https://a b"));
  EXPECT_FALSE(isOpenableLink(""));
}

// The result ends in exactly one slash, added only when missing, so that a relative picture
// address can simply be appended. With nothing configured, the promo folder inside the pack is
// used.
TEST(BaseAddressTest, TheSampleFolderUnlessConfigured) {
  EXPECT_EQ(baseAddress("http://127.0.0.1:8000", "/pack"), "http://127.0.0.1:8000/");
  EXPECT_EQ(baseAddress("https://promo.example/feeds/", "/pack"), "https://promo.example/feeds/");
  EXPECT_EQ(baseAddress("", "/pack"), "file:///pack/promo/");
}

}  // namespace
}  // namespace ts::promo
