// The rate prompt: asked after a won attempt once `review` has reached 10 with
// the network up and no ad armed; its three ways of answering.
#include <gtest/gtest.h>

#include "i18n/Messages.h"
#include "tests/core/ads/AdSession.h"

namespace ts::test {
namespace {

using Strings = std::vector<std::string>;

// Wins an attempt with `review` at its threshold, answers the boxes from a prepared list and reads
// back the questions, the opened links, the saved count and the arrival of the results. Answers
// have to be queued before the attempt ends, because both questions come and are answered within
// one frame. The other tests remove one condition at a time, such as the win, the network or the
// boxes, and check that the count survives.
Strings questions(const GameSession& g) {
  Strings out;
  for (auto& e : g.events("box")) out.push_back(e["text"]);
  return out;
}

struct AnswerCase {
  const char* what;
  PlatformType platform;
  const char* lang;
  // In the order of the questions: the first answers whether the game is liked, and a second is
  // needed only after a yes.
  Strings answers;
  const char* store;  // named in the second question
  bool opens;         // the store page
  // A no to the first question, or a yes to both, sets the count to 0; yes and then no leaves it
  // at 1.
  int reviewAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.what; }

class RatePrompt : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(RatePrompt, FollowsAWonAttemptAndEndsInTheResults) {
  const AnswerCase c = GetParam();
  GameSession::Setup setup = onPlatform(c.platform, oneFindFromWinning());
  setup.lang = c.lang;
  PlaySession p(setup);
  // An interstitial is loaded as well, so that the check for no ad further down depends on `publi`
  // being 0.
  p.g.run("network on\nads interstitial on");
  openNearTheEnd(p, true, [](GameState& g) {
    g.publi = 0;  // an ad was shown not long ago
    g.review = 10;
  });
  for (const std::string& a : c.answers) p.g.run("answer " + a);
  endAttempt(p, true);
  p.wait(89);
  p.mark();
  p.wait(1);
  const int idioma = p.gs().idioma;
  Strings asked = {messageText(Message::kAskLiked, idioma)};
  if (c.answers[0] == "yes") asked.push_back(askRateText(idioma, c.store));
  EXPECT_EQ(questions(p.g), asked);
  if (asked.size() == 2) {
    EXPECT_NE(asked[1].find(c.store), std::string::npos);
  }
  Strings links;
  for (auto& e : p.g.events("link")) links.push_back(e["url"]);
  const std::string page = c.platform == PlatformType::IOS ? control()->iurl : control()->gurl;
  EXPECT_EQ(links, c.opens ? Strings{page} : Strings{});
  EXPECT_EQ(p.gs().review, c.reviewAfter);
  // Exactly one save since the mark, and it writes `review` alone.
  EXPECT_EQ(p.saves(), std::vector<Strings>{{"review"}});
  EXPECT_NE(p.g.saveText().find("review=" + std::to_string(c.reviewAfter)), std::string::npos);
  EXPECT_TRUE(adOps(p.g, "show_interstitial").empty());
  // 9 + 1 frames: the results follow the prompt after 10 frames, not the 15 that follow an ad.
  p.wait(9);
  EXPECT_EQ(p.count("oWin"), 0);
  p.wait(1);
  EXPECT_EQ(p.count("oWin"), 1) << "the results 10 frames after the last answer";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RatePrompt,
    ::testing::Values(
        AnswerCase{"no_ends_it", PlatformType::Android, "en", {"no"}, "Google Play", false, 0},
        AnswerCase{"yes_yes_opens_the_store", PlatformType::Android, "en", {"yes", "yes"}, "Google Play", true, 0},
        AnswerCase{"yes_no_counts_again", PlatformType::Android, "en", {"yes", "no"}, "Google Play", false, 1},
        AnswerCase{"ios_names_the_app_store", PlatformType::IOS, "es", {"yes", "yes"}, "App Store", true, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(RatePrompt, TheSpanishQuestionOnIOS) {
  EXPECT_EQ(askRateText(1, storeName(PlatformType::IOS)), "¿Puedes ayudarnos? #Valora este juego en App Store. #★★★★★");
}

TEST(RatePrompt, NotAfterALossNorOffline) {
  // Each round breaks one condition only: the loss has the network up and the win has it down,
  // while `publi` at 0 and `review` at 12 would allow the prompt in both.
  for (const bool won : {false, true}) {
    PlaySession p(onPlatform(PlatformType::Android, oneFindFromWinning()));
    p.g.run(won ? "network off" : "network on");
    openNearTheEnd(p, won, [](GameState& g) {
      g.publi = 0;
      g.review = 12;
    });
    endAttempt(p, won);
    // With no prompt and no ad the results come at frame 90 itself, without a further delay.
    p.wait(90);
    EXPECT_TRUE(questions(p.g).empty()) << (won ? "offline win" : "loss");
    EXPECT_EQ(p.count("oWin"), 1);
    EXPECT_EQ(p.gs().review, 12);
  }
}

TEST(RatePrompt, WithoutBoxesTheCountStaysAsItWas) {
  GameSession::Setup setup = onPlatform(PlatformType::Android, oneFindFromWinning());
  setup.boxes = false;
  PlaySession p(setup);
  p.g.run("network on");
  openNearTheEnd(p, true, [](GameState& g) {
    g.publi = 0;
    g.review = 11;
  });
  endAttempt(p, true);
  // 90 frames to the prompt and 10 more to the results make 100, which leaves 10 to spare.
  p.wait(110);
  EXPECT_EQ(p.gs().review, 11) << "nobody answered, so nobody said no";
  EXPECT_EQ(p.count("oWin"), 1) << "the results follow all the same";
  EXPECT_NE(p.g.saveText().find("review=11"), std::string::npos);
}

}  // namespace
}  // namespace ts::test
