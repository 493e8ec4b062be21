/*
 * Checks the house ad words: none is empty, each language has its own two headings, and an index
 * out of range falls back to English.
 */
#include "i18n/HouseAdWords.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "i18n/Language.h"

namespace ts {
namespace {

TEST(HouseAdWords, EveryLanguageHasEachWordAndItsOwnHeadings) {
  std::set<std::string_view> headings, videoHeadings;
  for (int i = 0; i < kLanguages; ++i) {
    const HouseAdWords w = houseAdWords(i);
    for (std::string_view word : {w.ad, w.moreGames, w.videoMore, w.getIt, w.get}) EXPECT_FALSE(word.empty()) << i;
    EXPECT_NE(w.moreGames, w.videoMore) << i;
    // insert() reports false when the heading is already in the set, so two languages sharing one
    // fail at the later index.
    EXPECT_TRUE(headings.insert(w.moreGames).second) << i << ": the same heading as another language";
    EXPECT_TRUE(videoHeadings.insert(w.videoMore).second) << i;
  }
}

TEST(HouseAdWords, AnIndexOutsideTheNineIsEnglish) {
  for (int i : {-1, kLanguages, 1000}) EXPECT_EQ(houseAdWords(i).getIt, houseAdWords(0).getIt) << i;
  EXPECT_EQ(houseAdWords(0).getIt, "Get it");
}

}  // namespace
}  // namespace ts
