// The pack's fonts are copies inside the pack of the intended faces, with
// their licences, and a face that is not installed makes the lookup fail with
// a message saying which.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "tests/tools/artgen/PackLoader.h"
#include "tools/artgen/FontFiles.h"

namespace artgen::testing {
namespace {

namespace fs = std::filesystem;

// The defaults, an empty family and weight 0, stand for a file that could not be read, and no
// expected family matches them.
struct Face {
  std::string family;
  int weight = 0;
};

// What the font file itself says it is.
Face faceOf(const std::string& file) {
  int count = 0;
  // Index 0 asks for the first face, which matters for a .ttc file, since it can hold several.
  FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &count);
  Face face;
  if (!p) return face;
  FcChar8* family = nullptr;
  // The string belongs to the pattern, so it is copied into `face` before the pattern is
  // destroyed.
  if (FcPatternGetString(p, FC_FAMILY, 0, &family) == FcResultMatch) face.family = reinterpret_cast<char*>(family);
  FcPatternGetInteger(p, FC_WEIGHT, 0, &face.weight);
  FcPatternDestroy(p);
  return face;
}

// `name` is the part after "font:" in the manifest's section name: "font0" stands for the section
// "font:font0".
struct FontCase {
  const char* name;
  const char* family;
  bool bold;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class EveryFont : public ::testing::TestWithParam<FontCase> {};

// Follows each manifest entry to its files and asks the files themselves for family and weight, so
// a wrong font under the right file name is still noticed.
TEST_P(EveryFont, NamesAnInstalledFaceWithACjkFallback) {
  const FontCase c = GetParam();
  const auto ini = loadManifest("fonts.ini");
  ASSERT_TRUE(ini);
  const std::string section = std::string("font:") + c.name;
  const fs::path fileRel = valueOf(*ini, section, "file");
  const fs::path fallbackRel = valueOf(*ini, section, "fallback");
  // Relative: the pack works on a machine without the font packages.
  ASSERT_TRUE(fileRel.is_relative() && fallbackRel.is_relative()) << fileRel << " " << fallbackRel;
  // The manifest's paths start from the pack's folder, not from the directory the test runs in.
  const std::string file = (packDir() / fileRel).string();
  const std::string fallback = (packDir() / fallbackRel).string();
  ASSERT_TRUE(fs::is_regular_file(file)) << file;
  ASSERT_TRUE(fs::is_regular_file(fallback)) << fallback;
  // A missing size reads as "0" and fails here instead of making std::stoi throw.
  EXPECT_GT(std::stoi(valueOf(*ini, section, "size", "0")), 0);
  const Face face = faceOf(file);
  EXPECT_EQ(face.family, c.family);
  // Both sides are yes or no: a face heavier than bold counts as bold, and a regular entry fails
  // if it gets a bold file.
  EXPECT_EQ(face.weight >= FC_WEIGHT_BOLD, c.bold);
  EXPECT_EQ(faceOf(fallback).family, "WenQuanYi Micro Hei");
}

INSTANTIATE_TEST_SUITE_P(Pack, EveryFont,
                         ::testing::Values(FontCase{"font0", "DejaVu Sans", false},
                                           FontCase{"font1", "DejaVu Sans", true},
                                           FontCase{"font4", "DejaVu Sans", true}),
                         [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

// Goes through the folder itself, not the manifest, so a font file that no entry names is counted
// too.
TEST(PackFonts, EveryFontFileComesWithItsPackagesLicence) {
  const fs::path dir = packDir() / "fonts";
  int fonts = 0, licences = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string ext = e.path().extension().string();
    if (ext == ".ttf" || ext == ".ttc") ++fonts;
    if (ext == ".copyright") {
      ++licences;
      // More than 200 bytes, so an empty or cut-off licence file doesn't count as one.
      EXPECT_GT(fs::file_size(e.path()), 200u) << e.path();
    }
  }
  // The regular face, the bold one shared by font1 and font4, and the fallback shared by all three
  // entries.
  EXPECT_EQ(fonts, 3);
  EXPECT_GE(licences, 2);  // one per Debian package: DejaVu and WenQuanYi
  EXPECT_TRUE(fs::is_regular_file(dir / "fonts-dejavu-core.copyright"));
  EXPECT_TRUE(fs::is_regular_file(dir / "fonts-wqy-microhei.copyright"));
}

// Fontconfig's usual matching offers the nearest font for an unknown name. The lookup must return
// an empty path instead, or the pack would silently be built with another face.
TEST(FontLookup, AFamilyThatIsNotInstalledIsNotSubstituted) {
  EXPECT_EQ(findFontFile("No Such Family Twinsight", "Book"), "");
}

TEST(FontLookup, ReportsEveryMissingFaceWhenNoFontIsInstalled) {
  // A fontconfig setup that knows no font folder at all.
  const fs::path dir = fs::temp_directory_path() / "artgen-nofonts";
  fs::create_directories(dir);
  const fs::path conf = dir / "fonts.conf";
  // The stream is a temporary, so the file is closed and complete at the end of this statement,
  // before the lookup reads it.
  std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << dir.string()
                      << "</cachedir></fontconfig>\n";
  const char* before = std::getenv("FONTCONFIG_FILE");
  // Copied because setenv may invalidate the pointer from getenv; after that `before` only tells
  // whether the variable was set.
  const std::string saved = before ? before : "";
  setenv("FONTCONFIG_FILE", conf.c_str(), 1);
  std::string error;
  const auto found = FontFiles::find(&error);
  // The environment is put back before the checks, so later tests in this process find the fonts
  // again. A variable that was not set is removed, since an empty value is not the same as none.
  if (before)
    setenv("FONTCONFIG_FILE", saved.c_str(), 1);
  else
    unsetenv("FONTCONFIG_FILE");
  EXPECT_FALSE(found);
  // Both families must be named, so the lookup can't stop at the first face it misses.
  EXPECT_NE(error.find("DejaVu Sans"), std::string::npos) << error;
  EXPECT_NE(error.find("WenQuanYi Micro Hei"), std::string::npos) << error;
}

}  // namespace
}  // namespace artgen::testing
