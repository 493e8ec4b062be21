// A strip sprite of the pack's manifest takes its size from its PNG; where
// the file is not there yet (the web build fetches most UI art after the
// first screen), from the size the manifest names beside it. A font whose
// file is not there yet opens once it is.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/gfx/Assets.h"
#include "tests/engine/gfx/Canvas.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

struct Pack {
  Pack() {
    std::string tmpl = (fs::temp_directory_path() / "twinsight-manifest-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    fs::create_directories(dir / "manifest");
  }
  ~Pack() { fs::remove_all(dir); }
  void manifest(const std::string& text) const { std::ofstream(dir / "manifest" / "ui.ini") << text; }
  fs::path dir;
};

TEST(AssetsManifest, AMissingStripWithANamedSizeIsDefined) {
  Pack p;
  p.manifest(
      "[sprite:sLater]\nfile = ui/later.png\nframes = 2\nwidth = 120\nheight = 40\n"
      "[sprite:sNoSize]\nfile = ui/gone.png\nframes = 1\n");
  Assets a;
  std::vector<std::string> problems;
  a.loadPack(p.dir, &problems);
  const Sprite* later = a.sprite("sLater");
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->width(), 60);
  EXPECT_EQ(later->height(), 40);
  EXPECT_EQ(later->fileOf(0), (p.dir / "ui/later.png").string());
  EXPECT_EQ(a.sprite("sNoSize"), nullptr) << "a missing file without a size is still a bad entry";
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("sNoSize"), std::string::npos);
}

// A file that is there is read for its size, whatever the manifest says.
TEST(AssetsManifest, AFileThatIsThereKeepsItsOwnSize) {
  Pack p;
  fs::create_directories(p.dir / "ui");
  {
    // The 24 bytes a PNG's size is read from: the signature and the IHDR chunk's start.
    const unsigned char head[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    0,    30,   0, 0, 0, 20};
    std::ofstream(p.dir / "ui" / "here.png", std::ios::binary).write(reinterpret_cast<const char*>(head), 24);
  }
  p.manifest("[sprite:sHere]\nfile = ui/here.png\nwidth = 500\nheight = 500\n");
  Assets a;
  a.loadPack(p.dir);
  const Sprite* here = a.sprite("sHere");
  ASSERT_NE(here, nullptr);
  EXPECT_EQ(here->width(), 30);
  EXPECT_EQ(here->height(), 20);
}

// A font whose file is not there yet (the web build fetches the fonts as the
// game starts) is not given up: the ask is noted, and once the file is there
// the next ask opens it.
TEST(AssetsManifest, AFontWhoseFileComesLaterOpensOnceItIsThere) {
  ASSERT_EQ(TTF_Init(), 0);
  {
    Pack p;
    std::ofstream(p.dir / "manifest" / "fonts.ini") << "[font:font0]\nfile = fonts/face.ttf\nsize = 18\n";
    Assets a;
    a.loadPack(p.dir);
    EXPECT_FALSE(a.askedForMissingFont());
    EXPECT_EQ(a.font("font0"), nullptr);
    EXPECT_TRUE(a.askedForMissingFont());
    EXPECT_FALSE(a.askedForMissingFont()) << "noted once per ask";
    fs::create_directories(p.dir / "fonts");
    fs::copy_file(kDejaVuFile, p.dir / "fonts" / "face.ttf");
    Font* f = a.font("font0");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->pixelSize(), 18);
    EXPECT_FALSE(a.askedForMissingFont());
    EXPECT_EQ(a.font("font0"), f);
    a.closeFonts();
  }
  TTF_Quit();
}

}  // namespace
}  // namespace ts
