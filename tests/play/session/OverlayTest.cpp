// The in-play options overlay: opened by the options button in free play,
// it closes play and the magnifier; its three closing triggers leave the same
// state; help replays the tutorial without storing it; menu leaves its modes.
#include <gtest/gtest.h>

#include "play/HudLayout.h"
#include "tests/play/session/PlaySession.h"

namespace ts::test {
namespace {

using Strings = std::vector<std::string>;

constexpr Vec2 kBackButton{35, 35};
constexpr Vec2 kSoundToggle{240, 214};
constexpr Vec2 kHelp{240, 442};
constexpr Vec2 kMenu{240, 518};

const Strings kOverlay{"obj_back",  "oSound", "oSonidoT", "oMusic",  "oMusicT", "oVibrate",
                       "oVibrateT", "oHelp",  "oMenu",    "oCartel", "oFondo"};

struct Opened {
  explicit Opened(const GameSession::Setup& setup = {}) : p(setup) {
    p.open(1);
    p.waitBanner();
    p.mark();
    p.tap(kOptions);
  }
  PlaySession p;
};

// The last `n` instances made, in order, with where they stand.
std::vector<std::tuple<std::string, double, double>> lastMade(PlaySession& p, size_t n) {
  std::vector<std::tuple<std::string, double, double>> out;
  const nlohmann::json state = p.g.state();
  const auto& list = state["instances"];
  for (size_t k = list.size() - std::min(n, list.size()); k < list.size(); ++k)
    out.emplace_back(list[k]["object"], list[k]["x"], list[k]["y"]);
  return out;
}

TEST(Overlay, OpensWithItsObjectsInOrderOverABackdrop) {
  Opened o;
  PlaySession& p = o.p;
  EXPECT_EQ(p.gs().play, playmode::kOverlay);
  EXPECT_EQ(p.gs().back, backmode::kCloseOverlay);
  EXPECT_EQ(p.field("oPlayOptions", "tf"), 1);
  EXPECT_EQ(p.find("oPlayOptions")->depth, -6);
  EXPECT_EQ(p.sounds(), Strings{"play sound_button"});
  const std::vector<std::tuple<std::string, double, double>> expected{
      {"obj_back", 35, 35},  {"oSound", 240, 214},   {"oSonidoT", 288, 214},  {"oMusic", 240, 290},
      {"oMusicT", 288, 290}, {"oVibrate", 240, 366}, {"oVibrateT", 288, 366}, {"oHelp", 240, 442},
      {"oMenu", 240, 518},   {"oCartel", 0, 0},      {"oFondo", 0, 0}};
  EXPECT_EQ(lastMade(p, expected.size()), expected);
  const int backdrop = p.find("oFondo")->depth;
  EXPECT_LT(p.find("oPlayOptions")->depth, backdrop) << "the options button over the backdrop";
  for (const std::string& name : kOverlay) {
    if (name == "oFondo") continue;
    EXPECT_LT(p.find(name)->depth, backdrop) << name;
  }
  EXPECT_EQ(p.find("oCartel")->frame(), 1);
}

// Play is closed under it: the pictures and the other HUD buttons take no tap; its own buttons work.
TEST(Overlay, TapsOnThePicturesAndTheHudDoNothingWhileItIsOpen) {
  Opened o;
  PlaySession& p = o.p;
  p.mark();
  for (Vec2 at : {kLevel1[2], lower(kLevel1[0]), Vec2{100, 400}, kHint, kLupa, kCredits}) p.tap(at);
  p.wait(10);
  EXPECT_EQ(p.count("o0"), 0);
  EXPECT_EQ(p.count("oX"), 0);
  EXPECT_EQ(p.gs().lives, 3);
  EXPECT_EQ(p.gs().help, 3);
  EXPECT_EQ(p.gs().zoom, 0);
  EXPECT_TRUE(p.events("box").empty());
  EXPECT_TRUE(p.sounds().empty());
  EXPECT_EQ(p.gs().play, playmode::kOverlay);
  p.tap(kSoundToggle);
  EXPECT_EQ(p.gs().sonido, 0);
  EXPECT_EQ(p.saves(), (std::vector<Strings>{{"sonido"}}));
}

// A find's count-up ends after the first tap beside the spots has reopened
// play and the overlay has opened over it: the overlay keeps its hold.
TEST(Overlay, ACountUpEndingUnderItLeavesPlayClosed) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  p.tap(kLevel1[0]);  // a find: its count-up starts a frame later
  p.wait(1);
  ASSERT_EQ(p.gs().play, playmode::kCounting);
  p.tap(kBlankTop);  // during the count-up: play back to open, no miss
  p.tap(kOptions);
  ASSERT_EQ(p.gs().play, playmode::kOverlay);
  ASSERT_GT(p.count("oScore1"), 0) << "the count-up is still running";
  p.wait(60);
  ASSERT_EQ(p.count("oScore1"), 0);
  EXPECT_EQ(p.gs().play, playmode::kOverlay);
  EXPECT_EQ(p.gs().back, backmode::kCloseOverlay);
  p.tap(kBlankBottom);
  EXPECT_EQ(p.missCount(1), 0);
  EXPECT_EQ(p.gs().lives, 3);
}

struct ClosedState {
  int play, back, tf, go, depth, playable, zoom;
  double scale;
  int overlayLeft;
  bool operator==(const ClosedState&) const = default;
};
void PrintTo(const ClosedState& s, std::ostream* os) {
  *os << "play " << s.play << " back " << s.back << " tf " << s.tf << " go " << s.go << " depth " << s.depth
      << " playable " << s.playable << " zoom " << s.zoom << " scale " << s.scale << " left " << s.overlayLeft;
}

ClosedState closedState(PlaySession& p) {
  int left = 0;
  for (const std::string& name : kOverlay) left += p.count(name);
  Instance* options = p.find("oPlayOptions");
  return {p.gs().play,
          p.gs().back,
          p.field("oPlayOptions", "tf").get<int>(),
          p.field("oPlayOptions", "go").get<int>(),
          options->depth,
          p.field("oLupa", "playable").get<int>(),
          p.gs().zoom,
          options->xscale,
          left};
}

struct CloseCase {
  const char* what;
  const char* script;
  bool clicks;
};

class CloseOverlay : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseOverlay, LeavesFreePlayWithTheMagnifierUsable) {
  const CloseCase c = GetParam();
  Opened o;
  PlaySession& p = o.p;
  p.mark();
  p.g.run(c.script);
  EXPECT_EQ(closedState(p), (ClosedState{playmode::kOpen, backmode::kNavigate, 0, 0, -1, 1, 0, 1, 0}));
  EXPECT_EQ(p.sounds(), c.clicks ? Strings{"play sound_button"} : Strings{});
  EXPECT_TRUE(p.screens().empty());
  // Free play again: the magnifier switches on, a tap finds.
  p.tap(kLupa);
  EXPECT_EQ(p.gs().zoom, 1);
  p.tap(kLupa);
  p.tap(kLevel1[2]);
  EXPECT_EQ(p.count("o0"), 2);
}

INSTANTIATE_TEST_SUITE_P(Triggers, CloseOverlay,
                         ::testing::Values(CloseCase{"options_button", "tap 240 706", true},
                                           CloseCase{"back_button", "tap 35 35\nwait 1", true},
                                           CloseCase{"back_key", "back", false}),
                         [](const auto& info) { return std::string(info.param.what); });

// One release on the options button closes, and does not open again.
TEST(Overlay, OneReleaseNeverClosesAndReopens) {
  Opened o;
  o.p.tap(kOptions);
  EXPECT_EQ(o.p.gs().play, playmode::kOpen);
  EXPECT_EQ(o.p.count("oSound"), 0);
  o.p.tap(kOptions);
  EXPECT_EQ(o.p.gs().play, playmode::kOverlay);
}

// Opening switches the magnifier off entirely; it stays off after closing, its pan kept.
TEST(Overlay, SwitchesTheMagnifierOffAndKeepsItsPanForLater) {
  PlaySession p;
  p.open(1);
  p.waitBanner();
  p.tap(kLupa);
  p.g.run("down 300 200\nwait 12\nmove 200 150\nup");
  const RectD panned = p.view(1).region;
  ASSERT_NE(panned.x, 0);
  p.tap(kOptions);
  EXPECT_FALSE(p.view(1).visible);
  EXPECT_FALSE(p.view(2).visible);
  EXPECT_EQ(p.gs().zoom, 0);
  EXPECT_EQ(p.count("oView"), 0);
  EXPECT_EQ(p.count("oBarra"), 0);
  for (const char* f : {"tf", "go", "zoom", "playable"}) EXPECT_EQ(p.field("oLupa", f), 0) << f;
  EXPECT_EQ(p.find("oLupa")->frame(), 0);
  EXPECT_EQ(p.gs().back, backmode::kCloseOverlay);
  p.tap(kOptions);
  EXPECT_FALSE(p.view(1).visible);
  EXPECT_EQ(p.gs().back, backmode::kNavigate);
  p.tap(kLupa);
  EXPECT_TRUE(p.view(1).visible);
  EXPECT_EQ(p.view(1).region, panned);
}

TEST(Overlay, TheButtonOpensOnlyInFreePlay) {
  PlaySession p;
  p.open(1);
  p.wait(5);  // the banner
  p.tap(kOptions);
  EXPECT_EQ(p.count("oSound"), 0);
  EXPECT_EQ(p.field("oPlayOptions", "go"), 0);
}

// Help replays the tutorial on the same level; the save keeps the tutorial as seen.
TEST(Overlay, HelpReplaysTheTutorialWithoutStoringIt) {
  GameSession::Setup setup;
  setup.saveIni = "[GLOBALES]\nlevel=1\n[Datos]\nobjetos=" + gridWithFound(1, {3}) + "\n";
  PlaySession p(setup);
  p.open(1);
  p.waitBanner();
  p.tap(kOptions);
  p.mark();
  p.tap(kHelp);
  p.wait(10);
  EXPECT_EQ(p.screens(), Strings{"restart rPlay"});
  EXPECT_EQ(p.gs().tuto, 1);
  EXPECT_EQ(p.gs().back, backmode::kEndTutorial);
  EXPECT_EQ(p.gs().play, playmode::kTutorial);
  EXPECT_EQ(p.count("oTuto"), 1);
  EXPECT_EQ(p.count("o0"), 2) << "the level as the grid holds it";
  EXPECT_TRUE(p.saves().empty());
  EXPECT_NE(p.g.saveText().find("tuto=0"), std::string::npos);
  // The game ended during the replay: the next start is normal.
  p.g.rt().restartGame();
  p.g.run("until rStart\ntap 240 420\nuntil rPlay max 30\nwait 1");
  EXPECT_EQ(p.count("oTuto"), 0);
  EXPECT_EQ(p.count("oShowLevel"), 1);
}

TEST(Overlay, HelpThenTheTutorialsCloseReturnsToTheLevel) {
  Opened o;
  PlaySession& p = o.p;
  p.tap(kHelp);
  p.wait(10);
  p.tap({240, 86});
  p.wait(1);
  EXPECT_EQ(p.gs().tuto, 0);
  EXPECT_EQ(p.count("oShowLevel"), 1);
  EXPECT_EQ(p.count("oTuto"), 0);
}

// Menu leaves the play screen without the closing: the modes stay until the next play screen sets them.
TEST(Overlay, MenuLeavesItsModesBehind) {
  Opened o;
  PlaySession& p = o.p;
  p.mark();
  p.tap(kMenu);
  p.wait(10);
  EXPECT_EQ(p.screens(), Strings{"open rStart"});
  EXPECT_EQ(p.gs().play, playmode::kOverlay);
  EXPECT_EQ(p.gs().back, backmode::kCloseOverlay);
  for (const auto& s : p.sounds()) EXPECT_NE(s, "stop sound_background");
  p.g.run("tap 240 420\nuntil rPlay max 30\nwait 121");
  EXPECT_EQ(p.gs().play, playmode::kOpen);
  EXPECT_EQ(p.gs().back, backmode::kNavigate);
}

}  // namespace
}  // namespace ts::test
