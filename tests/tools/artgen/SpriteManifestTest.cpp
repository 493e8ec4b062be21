// The pack's sprites agree with docs/art.md, the table the game's screens
// are built against: same names, sizes, frame counts and origins, and every
// strip exists with a width that is a whole number of frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "tests/tools/artgen/PackLoader.h"

namespace artgen::testing {
namespace {

namespace fs = std::filesystem;

// Loads both sides of the comparison afresh for each test: ini from the pack and doc from the
// docs. A fatal failure in SetUp keeps the test body from running.
class SpriteManifest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto m = loadManifest("ui.ini");
    ASSERT_TRUE(m) << "no manifest/ui.ini in " << packDir();
    ini = *m;
    doc = documentedSprites();
    // An empty table would let the row-by-row test pass without checking anything.
    ASSERT_FALSE(doc.empty()) << "no sprite rows found in docs/art.md";
  }
  std::string value(const std::string& section, const char* key, const char* def = "") {
    return valueOf(ini, section, key, def);
  }
  // A missing or empty value gives def; text that does not start with a number makes std::stod
  // throw, which fails the test.
  double number(const std::string& section, const char* key, double def) {
    const std::string v = value(section, key);
    return v.empty() ? def : std::stod(v);
  }
  Manifest ini;
  std::vector<DocSprite> doc;
};

TEST_F(SpriteManifest, DeclaresExactlyTheDocumentedSprites) {
  std::set<std::string> documented, declared;
  // A set drops repeats, so a name listed twice has to be caught at insertion.
  for (const auto& d : doc) EXPECT_TRUE(documented.insert(d.name).second) << d.name << " is listed twice";
  // rfind at position 0 is a prefix test, and 7 is the length of "sprite:", so "sprite:sHud" gives
  // "sHud"; other sections are ignored.
  for (const auto& [name, keys] : ini)
    if (name.rfind("sprite:", 0) == 0) declared.insert(name.substr(7));
  EXPECT_EQ(declared, documented);
}

TEST_F(SpriteManifest, EachSpriteMatchesItsRowAndItsFile) {
  for (const DocSprite& d : doc) {
    SCOPED_TRACE(d.name);
    const std::string section = "sprite:" + d.name;
    ASSERT_EQ(value(section, "file"), d.file);
    EXPECT_EQ(number(section, "frames", 1), d.frames);
    EXPECT_EQ(number(section, "xorig", 0), d.xorig);
    EXPECT_EQ(number(section, "yorig", 0), d.yorig);
    const auto size = pngSize(packDir() / d.file);
    ASSERT_TRUE(size) << d.file << " is missing or not a PNG";
    EXPECT_EQ(size->width % d.frames, 0);
    // Frames lie side by side: four frames of 68 pixels need a strip 272 wide.
    EXPECT_EQ(size->width, d.width * d.frames);
    EXPECT_EQ(size->height, d.height);
    // The origin lies inside the frame.
    EXPECT_TRUE(d.xorig >= 0 && d.xorig <= d.width && d.yorig >= 0 && d.yorig <= d.height);
  }
}

TEST_F(SpriteManifest, ButtonsAreLargeEnoughToTap) {
  // 48 dp on the 480-wide screen is about 56 pixels.
  for (const char* name : {"sNext",      "sRetry",      "sLevels",   "sMenu",    "sPlay9",  "sPlay2",   "sBack",
                           "sLupa",      "sHud",        "sInfo",     "sArrow",   "sToggle", "sRestart", "sHelp",
                           "sBtnLevels", "sBtnOptions", "sBtnStats", "sBtnMore", "sExit",   "sGplay"}) {
    // Without this flag a name absent from the docs would pass, as no row would be measured.
    bool found = false;
    for (const auto& d : doc) {
      if (d.name != name) continue;
      found = true;
      // The shorter side decides: 200 x 55 fails.
      EXPECT_GE(std::min(d.width, d.height), 56) << name;
    }
    EXPECT_TRUE(found) << name;
  }
}

TEST(ArtPack, StaysWithinItsSizeBudget) {
  // The limit is 6291456 bytes for the two folders together; the manifest folder is not counted.
  std::uintmax_t total = 0;
  for (const char* dir : {"ui", "sounds"})
    for (const auto& e : fs::directory_iterator(packDir() / dir)) total += e.file_size();
  EXPECT_LE(total, 6u * 1024 * 1024);
}

}  // namespace
}  // namespace artgen::testing
