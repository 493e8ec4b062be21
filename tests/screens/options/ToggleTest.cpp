// The sound, music and vibration toggles of the options screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "screens/OptionsScreen.h"
#include "tests/screens/MenuSession.h"

namespace ts::test {
namespace {

// "op name" of each sound event, with the gain for a gain change ("gain sound_background 0").
std::vector<std::string> soundOps(const MenuSession& m) {
  // The events are read since the last mark, so a caller that wants the sounds of one tap marks
  // just before it.
  std::vector<std::string> out;
  for (auto& e : m.events("sound")) {
    std::string op = e["op"].get<std::string>() + " " + e["name"].get<std::string>();
    // The gain is cut to a whole number so that the text reads 0 or 1; a gain of 0.5 would also
    // read as 0.
    if (e["op"] == "gain") op += " " + std::to_string(static_cast<int>(e["gain"].get<double>()));
    out.push_back(op);
  }
  return out;
}

std::vector<int> vibrations(const MenuSession& m) {
  std::vector<int> out;
  for (auto& e : m.events("vibrate")) out.push_back(e["ms"]);
  return out;
}

// The save file's lines without blanks.
std::string compact(std::string text) {
  std::erase(text, ' ');
  // The newline in front lets the first line be searched for like the others, as "\nsonido=1\n".
  // With a newline on both sides the search can't match the end of a longer key, or the start of a
  // longer value such as 10.
  return "\n" + text;
}

// One tap on one toggle: `settings` is the save before it, and the fields from `sounds` on are
// what the tap must cause. `key` names the value both in the save file and among the globals.
// `frameAfter` must be 0 or 1, because the test takes the frame before the tap as 1 - frameAfter.
struct ToggleCase {
  const char* name;
  const char* toggle;
  const char* indicator;
  std::string settings;  // save-file lines
  std::vector<std::string> sounds;
  std::vector<int> vibrations;
  const char* key;
  int after;
  int frameAfter;
};
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class Toggle : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(Toggle, SwitchesShowsAndSavesAtOnce) {
  const ToggleCase& c = GetParam();
  GameSession::Setup setup;
  setup.saveIni = saveFile(c.settings);
  MenuSession m(setup);
  m.open("rOption");
  // Both are copies taken before the tap, so they keep the positions and the frame the screen
  // opened with.
  const json toggle = m.one(c.toggle), indicator = m.one(c.indicator);
  EXPECT_EQ(indicator["x"], toggle["x"].get<double>() + 46);
  EXPECT_EQ(indicator["y"], toggle["y"].get<double>() - 3);
  EXPECT_EQ(indicator["frame"], 1 - c.frameAfter) << "the indicator shows the setting";
  // Drops the events of the start and of opening the screen; the sounds, vibrations and saves
  // below then come from the tap alone.
  m.mark();
  m.tapOn(c.toggle);
  EXPECT_EQ(soundOps(m), c.sounds);
  EXPECT_EQ(vibrations(m), c.vibrations);
  // Exactly one save, holding just this key: a toggle must not write the other settings along with
  // its own.
  EXPECT_EQ(m.saves(), std::vector<std::vector<std::string>>{{c.key}});
  EXPECT_NE(compact(m.g.saveText()).find("\n" + std::string(c.key) + "=" + std::to_string(c.after) + "\n"),
            std::string::npos)
      << m.g.saveText();
  // The value in memory, the line in the file and the indicator's frame have to agree after a
  // single tap.
  EXPECT_EQ(m.g.state()["globals"][c.key], c.after);
  EXPECT_EQ(m.one(c.indicator)["frame"], c.frameAfter);
  // The press shrinks the toggle, so a finished tap must leave it at full size, with `go` back at
  // 0.
  EXPECT_EQ(m.one(c.toggle)["xscale"], 1);
  EXPECT_EQ(m.one(c.toggle)["fields"]["go"], 0);
}

// MusicOff, for example, starts with both settings at 1 and the indicator on frame 1. The tap
// clicks, sets the gain of sound_background to 0, saves musica=0 and leaves frame 0.
// MusicOnQuietly starts with sound off, so the gain change is its only sound event.
INSTANTIATE_TEST_SUITE_P(
    Settings, Toggle,
    ::testing::Values(
        // Switching sound on is confirmed by the click; off is silent.
        ToggleCase{"SoundOff", "oSound", "oSonidoT", "sonido=1\n", {}, {}, "sonido", 0, 0},
        ToggleCase{"SoundOn", "oSound", "oSonidoT", "sonido=0\n", {"play sound_button"}, {}, "sonido", 1, 1},
        // Music and vibration click whenever sound is on, before they switch.
        ToggleCase{"MusicOff",
                   "oMusic",
                   "oMusicT",
                   "sonido=1\nmusica=1\n",
                   {"play sound_button", "gain sound_background 0"},
                   {},
                   "musica",
                   0,
                   0},
        ToggleCase{"MusicOnQuietly",
                   "oMusic",
                   "oMusicT",
                   "sonido=0\nmusica=0\n",
                   {"gain sound_background 1"},
                   {},
                   "musica",
                   1,
                   1},
        ToggleCase{"VibrationOn",
                   "oVibrate",
                   "oVibrateT",
                   "sonido=1\nvibrar=0\n",
                   {"play sound_button"},
                   {100},
                   "vibrar",
                   1,
                   1},
        ToggleCase{"VibrationOffQuietly", "oVibrate", "oVibrateT", "sonido=0\nvibrar=1\n", {}, {}, "vibrar", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// 5 is neither on nor off, so the tap has nothing to flip: the value stays 5 in memory and no
// click is heard. The save is still made, with the 5 unchanged.
TEST(Toggle, AHandEditedValueIsWrittenBackUnswitched) {
  GameSession::Setup setup;
  setup.saveIni = saveFile("sonido=5\n");
  MenuSession m(setup);
  m.open("rOption");
  m.mark();
  m.tapOn("oSound");
  EXPECT_TRUE(soundOps(m).empty());
  EXPECT_EQ(m.gs().sonido, 5);
  EXPECT_EQ(m.saves(), std::vector<std::vector<std::string>>{{"sonido"}});
  EXPECT_NE(compact(m.g.saveText()).find("\nsonido=5\n"), std::string::npos);
}

TEST(Toggle, PressShrinksItsIndicatorAndSlidingOffRestoresBoth) {
  MenuSession m;
  m.open("rOption");
  const json t = m.one("oMusic");
  // A press without a release, at the toggle's own position, holds the screen in its pressed state
  // for the checks.
  m.g.run("down " + std::to_string(t["x"].get<int>()) + " " + std::to_string(t["y"].get<int>()));
  EXPECT_DOUBLE_EQ(m.one("oMusic")["xscale"].get<double>(), 0.9);
  EXPECT_DOUBLE_EQ(m.one("oMusicT")["xscale"].get<double>(), 0.9);
  EXPECT_DOUBLE_EQ(m.one("oMusicT")["yscale"].get<double>(), 0.9);
  // Only the pressed toggle's own indicator shrinks; the one for sound keeps its size.
  EXPECT_DOUBLE_EQ(m.one("oSonidoT")["xscale"].get<double>(), 1);
  m.mark();
  // The finger leaves the toggle before it lifts, so the release is not a tap: both sizes come
  // back, musica keeps its 1 and nothing is saved.
  m.g.run("move 240 700\nup");
  EXPECT_DOUBLE_EQ(m.one("oMusic")["xscale"].get<double>(), 1);
  EXPECT_DOUBLE_EQ(m.one("oMusicT")["xscale"].get<double>(), 1);
  EXPECT_EQ(m.gs().musica, 1);
  EXPECT_TRUE(m.saves().empty());
}

TEST(Toggle, MusicGoesQuietAndComesBackWhereItIs) {
  MenuSession m;
  Audio& audio = *m.g.host().audio;
  // The loop is started here so that there is a playing track to check, whatever the screens
  // themselves play.
  audio.loop("sound_background");
  m.open("rOption");
  m.tapOn("oMusic");
  EXPECT_EQ(audio.gain("sound_background"), 0);
  // Switching music off turns the gain to 0 and must not stop the track; otherwise switching it on
  // again could not carry on from the same place.
  EXPECT_TRUE(audio.isPlaying("sound_background"));
  m.tapOn("oMusic");
  EXPECT_EQ(audio.gain("sound_background"), 1);
  EXPECT_TRUE(audio.isPlaying("sound_background"));
}

TEST(Toggle, ASwitchSurvivesARestartOfTheGame) {
  MenuSession m;
  m.open("rOption");
  m.tapOn("oVibrate");
  ASSERT_EQ(m.gs().vibrar, 0);
  // The restart stays in the same session and storage folder, so the switched value can be read
  // back from the save made by the tap.
  m.g.rt().restartGame();
  m.g.run("wait 1\nuntil rStart");
  EXPECT_EQ(m.gs().vibrar, 0);
  m.open("rOption");
  EXPECT_EQ(m.one("oVibrateT")["frame"], 0);
  // The sound setting was never touched, so its indicator still shows on, which tells a kept
  // switch from settings that all went to 0.
  EXPECT_EQ(m.one("oSonidoT")["frame"], 1);
}

}  // namespace
}  // namespace ts::test
