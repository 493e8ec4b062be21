// Start-up in the test's own process: the splash screen with the controller,
// the loader and the splash image, the language, the save file read, and the
// hand-over to the start screen.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/GameSession.h"

namespace ts::test {
namespace {

using nlohmann::json;

// Returns the first match as a pointer into the state, or null when there is none. Assigning a new
// state to the same variable ends the life of what the pointer refers to, so look the instance up
// again after that.
const json* findInstance(const json& state, const std::string& object) {
  for (auto& i : state["instances"])
    if (i["object"] == object) return &i;
  return nullptr;
}

TEST(Startup, FirstRunGoesFromTheSplashToTheStartScreenTwoSecondsLater) {
  GameSession g;
  g.run("wait 1");
  json s = g.state();
  EXPECT_EQ(s["screen"], "splash");
  for (const char* object : {"oControl", "oCargar", "oFirst"}) EXPECT_TRUE(findInstance(s, object)) << object;
  // Copied out as a number, because s is overwritten by the later state below.
  const int controllerId = (*findInstance(s, "oControl"))["id"];

  g.run("until rStart");
  s = g.state();
  EXPECT_EQ(s["frame"], 120);
  const auto screens = g.events("screen");
  // Opening the splash itself records no screen event; only the change away from it does.
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0]["to"], "rStart");
  EXPECT_EQ(screens[0]["frame"], 120);
  // The controller lives on across the change; the splash's other objects are gone.
  ASSERT_TRUE(findInstance(s, "oControl"));
  // An equal id shows that this is the same instance and not a second controller made by the new
  // screen.
  EXPECT_EQ((*findInstance(s, "oControl"))["id"], controllerId);
  EXPECT_FALSE(findInstance(s, "oCargar"));
  EXPECT_FALSE(findInstance(s, "oFirst"));

  const json& gl = s["globals"];
  for (const char* one :
       {"level", "sonido", "musica", "vibrar", "tuto", "firsthint", "firstzoom", "daygame", "review", "pantallas"})
    EXPECT_EQ(gl[one], 1) << one;
  for (const char* zero : {"score", "ok", "no", "up", "lose", "hint", "back", "cinter", "banner", "zoom"})
    EXPECT_EQ(gl[zero], 0) << zero;
  EXPECT_EQ(gl["lives"], 3);
  // ASSERT ends the test at the first wrong entry instead of reporting each one.
  for (auto& n : s["nivel"]) ASSERT_EQ(n, 1);
  for (auto& column : s["grid"])
    for (auto& cell : column) ASSERT_EQ(cell, 0);
  EXPECT_TRUE(g.events("save").empty()) << "nothing to write without the network";
}

TEST(Startup, TheLanguageIsReportedBeforeTheSaveFileIsRead) {
  // Both values differ from the first-run value of 1, so the checks can tell whether the file has
  // been read yet.
  GameSession g(GameSession::Setup{.saveIni = "[GLOBALES]\nlevel=7\nreview=4\n"});
  g.run("wait 1");
  // One frame in, the loader has set the first-run values only.
  EXPECT_EQ(g.state()["globals"]["level"], 1);
  EXPECT_EQ(g.state()["globals"]["review"], 1);
  EXPECT_TRUE(g.events("analytics").empty());

  g.run("wait 1");
  const auto analytics = g.events("analytics");
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0]["name"], "Idioma");
  EXPECT_EQ(analytics[0]["label"], "0");
  // Nothing was reported after frame 1, and the values of the save appear with this same second
  // frame.
  EXPECT_EQ(analytics[0]["frame"], 2);
  EXPECT_EQ(g.state()["globals"]["level"], 7);
  EXPECT_EQ(g.state()["globals"]["review"], 4);
  const json s = g.state();
  EXPECT_FALSE(findInstance(s, "oCargar")) << "the loader removes itself after loading";
}

TEST(Startup, TheSplashFadesInOverTwentyFrames) {
  GameSession g;
  // Opacity grows by 0.05 a frame: 10 frames give 0.5 and 20 give 1.0. Frame 40 checks that it
  // then stays there.
  const std::pair<int, double> steps[] = {{1, 0.05}, {10, 0.5}, {19, 0.95}, {20, 1.0}, {40, 1.0}};
  int at = 0;
  for (auto [frame, alpha] : steps) {
    // The script waits for a number of frames, not until one, so only the difference is passed:
    // going from frame 1 to 10 waits 9.
    g.run("wait " + std::to_string(frame - at));
    at = frame;
    const json s = g.state();
    const json* splash = findInstance(s, "oFirst");
    ASSERT_TRUE(splash);
    EXPECT_EQ((*splash)["sprite"], "sSplash");
    EXPECT_NEAR((*splash)["alpha"].get<double>(), alpha, 1e-9) << "frame " << frame;
  }
  const json s = g.state();
  // The loop allows a small error because 0.05 has no exact binary form, and sums of it can miss
  // 1.0 slightly. The final value has to be 1.0 itself.
  EXPECT_EQ((*findInstance(s, "oFirst"))["alpha"], 1.0) << "exactly opaque";
}

struct LanguageCase {
  const char* code;
  int idioma;
};
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.code; }

class StartupLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(StartupLanguage, PicksTheIndexReportsItAndShowsThePlayButtonsWord) {
  GameSession::Setup setup;
  setup.lang = GetParam().code;
  GameSession g(setup);
  g.run("until rStart");
  const json s = g.state();
  EXPECT_EQ(s["globals"]["idioma"], GetParam().idioma);
  const auto analytics = g.events("analytics");
  // Guards the access to the first element below.
  ASSERT_FALSE(analytics.empty());
  EXPECT_EQ(analytics[0]["label"], std::to_string(GetParam().idioma));
  const json* play = findInstance(s, "oPlay");
  ASSERT_TRUE(play);
  // One index serves as the global, the analytics label and the image frame of the button, so the
  // order of the languages must match the order of the frames.
  EXPECT_EQ((*play)["frame"], GetParam().idioma);
}

// Korean has no index of its own and falls back to 0, the index of English.
INSTANTIATE_TEST_SUITE_P(Codes, StartupLanguage,
                         ::testing::Values(LanguageCase{"en", 0}, LanguageCase{"es", 1}, LanguageCase{"pt", 2},
                                           LanguageCase{"de", 3}, LanguageCase{"ru", 4}, LanguageCase{"zh", 5},
                                           LanguageCase{"fr", 6}, LanguageCase{"it", 7}, LanguageCase{"ja", 8},
                                           LanguageCase{"ko", 0}));

TEST(Startup, ASaveWithSomeKeysKeepsThemZeroIncludedAndFillsInTheRest) {
  // Three of the keys are zero, which must not be mistaken for missing keys, whose first-run value
  // would be 1.
  GameSession g(GameSession::Setup{.saveIni = "[GLOBALES]\nreview=0\nsonido=0\nfirstzoom=0\nlevel=12\n03=2\n"});
  g.run("until rStart");
  const json s = g.state();
  const json& gl = s["globals"];
  EXPECT_EQ(gl["review"], 0);
  EXPECT_EQ(gl["sonido"], 0);
  EXPECT_EQ(gl["firstzoom"], 0);
  EXPECT_EQ(gl["level"], 12);
  // The save has no line for this, and a first run ends with 1, so the 2 follows from the lines
  // that were saved.
  EXPECT_EQ(gl["pantallas"], 2);
  for (const char* one : {"musica", "vibrar", "tuto", "firsthint", "daygame"}) EXPECT_EQ(gl[one], 1) << one;
  // Level keys count from one and the array from zero, so 03 lands in element 2. Element 3 has no
  // key and keeps its default of 1.
  EXPECT_EQ(s["nivel"][2], 2);
  EXPECT_EQ(s["nivel"][3], 1);
}

TEST(Startup, AnUnreadableGridIsKeptBesideTheSaveAndTheGridStartsEmpty) {
  // The last cell is not a number. That rejects the whole grid, including the valid cells before
  // it, while the level in the other section is still read.
  const std::string damaged = "[GLOBALES]\nlevel=3\n[Datos]\nobjetos=G1:300x8:1,0,1,oops\n";
  // The network is on so that the splash writes to the save during the run, which would spoil a
  // copy made too late.
  GameSession g(GameSession::Setup{.network = true, .saveIni = damaged});
  g.run("until rStart");
  const json s = g.state();
  for (auto& column : s["grid"])
    for (auto& cell : column) ASSERT_EQ(cell, 0);
  EXPECT_EQ(s["globals"]["level"], 3);
  std::ifstream in(g.storage() / "save.ini.damaged-1");
  std::stringstream kept;
  kept << in.rdbuf();
  // The copy must match the original text byte for byte, not a rewritten form of it.
  EXPECT_EQ(kept.str(), damaged) << "kept before the splash's write touched the file";
  EXPECT_EQ(g.events("save").size(), 1u) << "the splash wrote daygame after the copy";
}

struct DaygameCase {
  bool network;
  const char* saved;  // the save file's line, or ""
  int after;
  bool written;
};
void PrintTo(const DaygameCase& c, std::ostream* os) {
  *os << "network " << (c.network ? "on" : "off") << ", saved '" << c.saved << "'";
}

class StartupDaygame : public ::testing::TestWithParam<DaygameCase> {};

TEST_P(StartupDaygame, FlipsAndIsWrittenOnlyWithTheNetwork) {
  const DaygameCase& c = GetParam();
  // An empty line leaves just the section header, so the file exists but has no daygame key.
  GameSession g(GameSession::Setup{.network = c.network, .saveIni = std::string("[GLOBALES]\n") + c.saved + "\n"});
  g.run("until rStart");
  EXPECT_EQ(g.state()["globals"]["daygame"], c.after);
  const auto saves = g.events("save");
  // Ends here for the cases without a write, as the checks below need a first save event.
  if (!c.written) {
    EXPECT_TRUE(saves.empty());
    return;
  }
  ASSERT_EQ(saves.size(), 1u);
  // Only the changed key is listed, not the whole set of globals.
  EXPECT_EQ(saves[0]["keys"], json({"daygame"}));
  EXPECT_EQ(saves[0]["frame"], 120);
  EXPECT_NE(g.saveText().find("daygame=" + std::to_string(c.after)), std::string::npos) << g.saveText();
}

// With the network, 1 and 2 swap. Any other value, such as 7, is kept but still written. Without
// the network the value stays as it was and nothing is written.
INSTANTIATE_TEST_SUITE_P(Feeds, StartupDaygame,
                         ::testing::Values(DaygameCase{false, "daygame=1", 1, false},
                                           DaygameCase{false, "daygame=2", 2, false},
                                           DaygameCase{true, "daygame=1", 2, true},
                                           DaygameCase{true, "daygame=2", 1, true},
                                           DaygameCase{true, "", 2, true},  // first run: feed 1 becomes 2
                                           DaygameCase{true, "daygame=7", 7, true}));

}  // namespace
}  // namespace ts::test
