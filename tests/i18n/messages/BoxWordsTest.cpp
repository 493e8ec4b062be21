/*
 * Checks the yes, no and OK words of the message boxes at three levels: the table itself, the
 * words a started game gives its dialogs, and the pixels of a painted box. The pixel test needs no
 * stored picture: it paints an English box, paints it again with other words, and expects a button
 * to change exactly when its word does. Each paint also records the button rectangles that the
 * comparison then uses, so a paint must come before a comparison.
 */
#include "i18n/BoxWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ModalBox.h"
#include "i18n/Language.h"
#include "tests/engine/gfx/Canvas.h"
#include "tests/support/GameSession.h"

namespace ts {
namespace {

// In the order of the language indexes. The codes label failures and name the parameterised tests;
// a list shorter than kLanguages would leave null pointers at its end.
const char* const kCodes[kLanguages] = {"en", "es", "pt", "de", "ru", "zh", "fr", "it", "ja"};
constexpr Color kGrey{128, 128, 128};

TEST(BoxWords, EveryLanguageHasItsOwnYesAndAnAnswerForEachButton) {
  std::vector<std::string> yeses;
  for (int i = 0; i < kLanguages; ++i) {
    const BoxWords w = boxWords(i);
    EXPECT_FALSE(w.yes.empty() || w.no.empty() || w.ok.empty()) << kCodes[i];
    EXPECT_NE(w.yes, w.no) << kCodes[i];
    // Compares with the earlier languages only, which covers each pair once. No and OK words may
    // repeat between languages.
    for (const std::string& seen : yeses) EXPECT_NE(w.yes, seen) << kCodes[i];
    yeses.push_back(w.yes);
  }
}

TEST(BoxWords, AnIndexOutsideTheNineIsEnglish) {
  for (int i : {-1, kLanguages, 1000}) {
    EXPECT_EQ(boxWords(i).yes, boxWords(0).yes) << i;
    EXPECT_EQ(boxWords(i).no, boxWords(0).no) << i;
    EXPECT_EQ(boxWords(i).ok, boxWords(0).ok) << i;
  }
}

// The game hands the device language's words to its boxes when it starts.
TEST(BoxWords, TheGameGivesTheBoxesTheDeviceLanguage) {
  // "ko" is none of the nine codes, so languageIndex gives 0 and the English words are expected.
  for (const char* code : {"en", "de", "ja", "ko"}) {
    test::GameSession::Setup setup;
    setup.lang = code;
    test::GameSession game(setup);
    game.run("until rStart");
    const BoxWords expected = boxWords(languageIndex(code));
    EXPECT_EQ(game.dialogs().words().yes, expected.yes) << code;
    EXPECT_EQ(game.dialogs().words().no, expected.no) << code;
    EXPECT_EQ(game.dialogs().words().ok, expected.ok) << code;
  }
}

// Each language's words are what the box's buttons show: a box painted with
// them differs from the English one on the buttons whose word differs, and
// nowhere else.
class BoxInEachLanguage : public FontTest, public testing::WithParamInterface<int> {
 protected:
  // Returns the picture and leaves the box's button rectangles in buttons_ for differences().
  std::vector<Canvas::Pixel> paint(const BoxWords& w, bool question) {
    ModalBox box;
    box.text = "Exit Game?";
    box.question = question;
    box.yes = w.yes;
    box.no = w.no;
    box.ok = w.ok;
    // The canvas is shared by the paints of a test; without this, the previous box would show
    // through around the new one.
    canvas_.clear(kGrey);
    box.paint(canvas_.renderer(), font());
    buttons_ = box.buttons(font());
    return canvas_.pixels();
  }
  // Whether the two pictures differ inside button `b`, and outside every button.
  std::pair<bool, bool> differences(const std::vector<Canvas::Pixel>& a, const std::vector<Canvas::Pixel>& b,
                                    size_t button) {
    bool inside = false, outside = false;
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x) {
        if (a[size_t(y) * kScreenW + x] == b[size_t(y) * kScreenW + x]) continue;
        // A changed pixel counts as inside only within the asked button. One in another button
        // counts as outside, just like one in no button.
        bool inAny = false;
        for (const RectD& r : buttons_) inAny = inAny || r.contains(x, y);
        (inAny ? (buttons_[button].contains(x, y) ? inside : outside) : outside) = true;
      }
    return {inside, outside};
  }
  Canvas canvas_;
  std::vector<RectD> buttons_;
};

TEST_P(BoxInEachLanguage, ButtonsShowTheLanguagesWords) {
  const int i = GetParam();
  const BoxWords english = boxWords(0), words = boxWords(i);
  const auto englishQuestion = paint(english, true);
  // Swapping one word at a time ties a changed pixel to that word. In a question, button 0 is yes
  // and button 1 is no.
  BoxWords onlyYes = english;
  onlyYes.yes = words.yes;
  // The second paint runs before differences() does, so buttons_ holds the rectangles of the box
  // with the swapped word.
  const auto [yesChanged, elsewhere] = differences(englishQuestion, paint(onlyYes, true), 0);
  EXPECT_EQ(yesChanged, words.yes != english.yes) << kCodes[i];
  EXPECT_FALSE(elsewhere) << kCodes[i];
  BoxWords onlyNo = english;
  onlyNo.no = words.no;
  EXPECT_EQ(differences(englishQuestion, paint(onlyNo, true), 1).first, words.no != english.no) << kCodes[i];
  // A message box has OK as its button 0, so only the OK word decides whether that button changes.
  const auto englishMessage = paint(english, false);
  EXPECT_EQ(differences(englishMessage, paint(words, false), 0).first, words.ok != english.ok) << kCodes[i];
}

INSTANTIATE_TEST_SUITE_P(Languages, BoxInEachLanguage, testing::Range(0, kLanguages),
                         [](const testing::TestParamInfo<int>& info) { return std::string(kCodes[info.param]); });

}  // namespace
}  // namespace ts
