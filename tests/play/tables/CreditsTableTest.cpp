// The picture credits: the file's format and the box's text.
#include <gtest/gtest.h>

#include "play/CreditsTable.h"

namespace ts {
namespace {

// Checks how credit rows are read, how the site mark in them is replaced, and what text the box
// gets. A row needs a numeric level and exactly four tab-separated fields; a bad one is dropped
// without harming its neighbours. The last test reads the real pack, so a gap in its data fails
// here too.
TEST(CreditsTable, ReadsTabSeparatedRowsAndSkipsDamagedOnes) {
  const CreditsTable t = CreditsTable::parse(
      "# level, site, author, link\n"
      "1\thttps://site.example\tAna Ruiz\thttps://site.example/p/1\n"
      "2\thttps://site.example\t\thttps://site.example/p/2\r\n"  // no author
      "3\thttps://site.example\tonly three fields\n"
      "x4\thttps://site.example\tB\thttps://site.example/p/4\n"
      "5\thttps://site.example\tB\thttps://site.example/p/5\textra\n");
  ASSERT_TRUE(t.credit(1));
  EXPECT_EQ(t.credit(1)->author, "Ana Ruiz");
  EXPECT_EQ(t.credit(1)->link, "https://site.example/p/1");
  // An empty author still counts as a field, so the row is kept, and the carriage return does not
  // end up in the link.
  ASSERT_TRUE(t.credit(2));
  EXPECT_EQ(t.credit(2)->author, "");
  EXPECT_EQ(t.credit(2)->link, "https://site.example/p/2");
  EXPECT_FALSE(t.credit(3));
  EXPECT_FALSE(t.credit(4));
  EXPECT_FALSE(t.credit(5));
}

TEST(CreditsTable, MessageShowsFourLines) {
  // The four parts are joined by #, and the comparison is exact, down to the blank before #Author.
  const Credit c{"https://site.example", "Ana Ruiz", "https://site.example/p/12"};
  EXPECT_EQ(CreditsTable::message(12, c),
            "Level: 12#Web: https://site.example #Author: Ana Ruiz#Url: https://site.example/p/12)");
}

TEST(CreditsTable, TheSiteMarkStandsForTheDeploymentsSite) {
  const Credit c = CreditsTable::withSite({"{site}", "A", "{site}/levels/007"}, "https://games.example");
  EXPECT_EQ(c.site, "https://games.example");
  EXPECT_EQ(c.link, "https://games.example/levels/007");
  // Only at the start: a pack with sites of its own keeps them.
  const Credit own = CreditsTable::withSite({"https://photos.example", "B", "https://photos.example/{site}"}, "x");
  // The mark is in the middle of this link, so it stays as written and the given site "x" is not
  // used.
  EXPECT_EQ(own.site, "https://photos.example");
  EXPECT_EQ(own.link, "https://photos.example/{site}");
}

TEST(CreditsTable, ThePackCreditsEveryLevel) {
  const CreditsTable& t = CreditsTable::of(TS_DATA_DIR);
  // Stops at the first level without a credit and prints its number.
  for (int level = 1; level <= 300; ++level) ASSERT_TRUE(t.credit(level)) << level;
  EXPECT_FALSE(t.credit(301));
}

}  // namespace
}  // namespace ts
