// The deployment settings: the pack's deploy.ini, a --config file instead,
// and the checks that send a bad value back to its default, alone.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/Deployment.h"
#include "tests/play/session/PlaySession.h"

namespace ts::test {
namespace {

using nlohmann::json;

// Checks the deployment settings at two levels. The parser tests hand text to `parseDeployment`
// and compare the whole `Deployment` and the list of problems, so a change to a neighbouring key
// shows up as well. The `ConfigRun` tests write a settings file, start a game with it and look for
// the values in the controller's fields, the log, the ad and analytics events and the credits.
// Those runs change settings shared by the whole process, so the fixture puts the defaults back
// after each test.
const json& controllerFields(const json& state) {
  for (auto& i : state["instances"])
    if (i["object"] == "oControl") return i["fields"];
  static const json none;
  ADD_FAILURE() << "no controller";
  return none;
}

std::string packFile() {
  std::ifstream in(std::string(TS_DATA_DIR) + "/deploy.ini");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

using Lines = std::vector<std::string>;

// Ties the pack's file to the defaults in the `Deployment` struct: a default changed in one place
// must be changed in the other too.
TEST(Deployment, ThePackFileHoldsTheDefaults) {
  Lines problems;
  EXPECT_EQ(parseDeployment(packFile(), problems), Deployment{});
  EXPECT_EQ(problems, Lines{});
}

TEST(Deployment, ReadsEveryKeyAndKeepsTheDefaultOfAMissingOne) {
  Lines problems;
  // The text mixes a comment, a section header, a CRLF line end and blanks around keys and values.
  // Two values are also normalised: `site` loses its trailing slash and `promo` gains one.
  const Deployment read = parseDeployment(
      "; comment\n[deploy]\r\n  gamename =  Spot It Too \n ginter=ca-app-pub-1234/5678\n"
      "gurl = https://store.example/app?id=1\nsite = https://games.example/\npromo = http://promo.example/feeds\n"
      "houseads = off\n",
      problems);
  EXPECT_EQ(problems, Lines{});
  // Starts from the defaults, so the keys absent from the text, such as `aid`, are compared with
  // their default values.
  Deployment want;
  want.gamename = "Spot It Too";
  want.ginter = "ca-app-pub-1234/5678";
  want.gurl = "https://store.example/app?id=1";
  want.site = "https://games.example";
  want.promo = "http://promo.example/feeds/";
  want.houseads = false;
  EXPECT_EQ(read, want);
}

TEST(Deployment, AFileThatStartsWithAByteOrderMarkIsRead) {
  Lines problems;
  // The three bytes EF BB BF are the UTF-8 byte order mark; left in place they would become part
  // of the first key's name.
  EXPECT_EQ(parseDeployment("\xEF\xBB\xBFgamename = Marked Game\n", problems).gamename, "Marked Game");
  EXPECT_EQ(problems, Lines{});
}

struct BadCase {
  const char* what;
  // Must end in its own newline, because the test pastes it between two good lines.
  const char* text;
  const char* problem;  // part of the reason given
};

class DeploymentRefuses : public ::testing::TestWithParam<BadCase> {};

// The bad line costs its own key and nothing else: the lines around it count.
TEST_P(DeploymentRefuses, ABadLineAloneAndSaysWhy) {
  Lines problems;
  const Deployment read =
      parseDeployment(std::string("ganalytics = kept-before\n") + GetParam().text + "ainter = kept-after\n", problems);
  Deployment want;
  want.ganalytics = "kept-before";
  want.ainter = "kept-after";
  EXPECT_EQ(read, want);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find(GetParam().problem), std::string::npos) << problems[0];
}

// Each row breaks one rule. The name with a control character is split into two literals because B
// is a hex digit: written together, `\x01B` would be read as a single escape.
INSTANTIATE_TEST_SUITE_P(
    Table, DeploymentRefuses,
    ::testing::Values(BadCase{"no_equals", "gamename Twinsight\n", "line 2: expected key = value"},
                      BadCase{"unknown_key", "house_ads = off\n", "line 2: unknown key 'house_ads'"},
                      BadCase{"empty_id", "gbanner =\n", "'gbanner'"},
                      BadCase{"id_with_a_blank", "aid = two words\n", "'aid'"},
                      BadCase{"store_link_not_web", "gurl = javascript:alert(1)\n", "'gurl'"},
                      BadCase{"store_link_file", "iurl = file:///etc/passwd\n", "'iurl'"},
                      BadCase{"link_without_host", "site = https:///levels\n", "'site'"},
                      BadCase{"link_with_a_blank", "promo = http://a.example/my feeds/\n", "'promo'"},
                      BadCase{"promo_folder_walks_up", "promo = file:///srv/../etc/\n", "'promo'"},
                      BadCase{"promo_not_a_folder_address", "promo = ftp://promo.example/\n", "'promo'"},
                      BadCase{"name_with_a_tag", "gamename = <game>\n", "'gamename'"},
                      BadCase{"name_with_a_control",
                              "gamename = A\x01"
                              "B\n",
                              "'gamename'"},
                      BadCase{"switch_not_on_or_off", "houseads = yes\n", "'houseads'"},
                      BadCase{"other_section", "[ads]\n", "line 2"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(DeploymentRefuses, ARepeatedKeyKeepsItsFirstValue) {
  Lines problems;
  // The second line is reported and dropped, so the order of lines decides which value counts.
  EXPECT_EQ(parseDeployment("aid = first\naid = second\n", problems).aid, "first");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("line 2: 'aid' given twice"), std::string::npos) << problems[0];
}

TEST(DeploymentRefuses, AnOverlongIdAndAnOverlongFile) {
  Lines problems;
  // The 201-character id costs only its own key: `gamename` from the line before still counts, as
  // the expected value built in place here shows.
  EXPECT_EQ(parseDeployment("gamename = Other\nganalytics = " + std::string(201, 'a') + "\n", problems), [] {
    Deployment d;
    d.gamename = "Other";
    return d;
  }());
  EXPECT_EQ(problems.size(), 1u);
  // Emptied so that the single problem expected below belongs to the second parse.
  problems.clear();
  // The 70000 semicolons would be a mere comment line, so it is the size that is refused, and then
  // the whole text: `gamename` stays at its default too.
  EXPECT_EQ(parseDeployment("gamename = Other\n" + std::string(70000, ';'), problems), Deployment{});
  EXPECT_EQ(problems.size(), 1u);
}

class ConfigRun : public ::testing::Test {
 protected:
  std::string write(const std::string& text) {
    // `mkdtemp` overwrites the six X characters in place, so the template has to be a writable
    // string that lives until the path is copied into `dir_`.
    std::string tmpl = (std::filesystem::temp_directory_path() / "twinsight-config-XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
    const std::string file = (dir_ / "other.ini").string();
    std::ofstream(file) << text;
    return file;
  }
  void TearDown() override {
    // With an error code `remove_all` does not throw, so the settings are reset even when the
    // folder cannot be removed.
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    setDeployment(Deployment{});
  }
  // Holds the folder of the latest `write` only, and stays empty in a test that writes none.
  std::filesystem::path dir_;
};

std::vector<std::string> logLines(const GameSession& g) {
  std::vector<std::string> out;
  for (auto& e : g.events("log")) out.push_back(e["text"]);
  return out;
}

TEST_F(ConfigRun, TheControllerTakesItsSettingsFromTheConfigFile) {
  GameSession g({}, {}, "",
                write("gamename = Other Game\naid = other-app\niurl = https://apps.example/other\n"
                      "ganalytics = other-analytics\n"));
  g.run("wait 3");  // the loader sends its first event in its second step
  // Kept in a local because `controllerFields` returns a reference into it; passing `g.state()`
  // directly would leave `f` dangling.
  const json state = g.state();
  const json& f = controllerFields(state);
  EXPECT_EQ(f["gamename"], "Other Game");
  EXPECT_EQ(f["aid"], "other-app");
  EXPECT_EQ(f["iurl"], "https://apps.example/other");
  EXPECT_EQ(f["ginter"], Deployment{}.ginter) << "a key left out keeps its default";
  EXPECT_TRUE(logLines(g).empty());
  // The ad service first, then the video service, both as the controller is created.
  const auto ads = g.events("ad");
  ASSERT_GE(ads.size(), 2u);
  EXPECT_EQ(ads[0]["op"], "init");
  EXPECT_EQ(ads[1]["op"], "video_init");
  EXPECT_EQ(ads[1]["app"], "other-app");
  // The analytics file holds one JSON object per line, so the first line is the first event sent.
  std::ifstream sent(g.storage() / "analytics.jsonl");
  std::string first;
  ASSERT_TRUE(std::getline(sent, first));
  EXPECT_EQ(json::parse(first)["property"], "other-analytics");
}

TEST_F(ConfigRun, ABadValueFallsBackAloneAndAMissingFileGivesTheDefaults) {
  for (const bool missing : {false, true}) {
    const std::string file = write("gamename = Other Game\ngurl = market://details?id=other\naid = other-app\n");
    GameSession g({}, {}, "", missing ? file + ".absent" : file);
    g.run("wait 1");
    const json state = g.state();
    const json& f = controllerFields(state);
    EXPECT_EQ(f["gamename"], missing ? "Twinsight" : "Other Game");
    EXPECT_EQ(f["aid"], missing ? Deployment{}.aid : "other-app");
    EXPECT_EQ(f["gurl"], Deployment{}.gurl);
    const auto lines = logLines(g);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(missing ? "cannot be read" : "line 2: bad value for 'gurl': not an http"),
              std::string::npos)
        << lines[0];
    // Called by hand to remove this round's folder and reset the settings before the next round.
    // The framework's own call afterwards finds the folder gone, which is no error.
    TearDown();
  }
}

TEST_F(ConfigRun, TheCreditsNameTheSiteOfTheSettings) {
  PlaySession p({}, {}, write("site = https://games.example/\n"));
  p.open(42);
  p.waitBanner();
  Instance* credits = p.find("oInf");
  ASSERT_TRUE(credits);
  // The tap goes to wherever the credits instance stands, so the test does not depend on the
  // layout.
  p.tap({credits->x, credits->y});
  p.wait(5);
  const auto boxes = p.events("box");
  ASSERT_EQ(boxes.size(), 1u);
  const std::string text = boxes[0]["text"];
  EXPECT_NE(text.find("#Web: https://games.example #"), std::string::npos) << text;
  // The level number is padded to three digits, 42 to 042, and the single slash before `levels`
  // relies on the parser having cut the one at the end of `site`.
  EXPECT_NE(text.find("#Url: https://games.example/levels/042)"), std::string::npos) << text;
}

TEST(ControllerState, NamesEveryPacingValueAndSetting) {
  GameSession g;
  g.run("wait 1");
  const json s = g.state();
  const json& f = controllerFields(s);
  // These are read from the controller's own fields and the next group from the globals; moving a
  // value from one to the other breaks the test.
  for (const char* name : {"level", "maxpantallas", "gamename", "trueinter", "showinter", "gbanner", "ginter", "aid",
                           "ainter", "av4vc", "ganalytics", "gurl", "iurl"})
    EXPECT_TRUE(f.contains(name)) << name;
  for (const char* name : {"publi", "cinter", "banner", "win", "review", "idioma"})
    EXPECT_TRUE(s["globals"].contains(name)) << name;
}

}  // namespace
}  // namespace ts::test
