/*
 * Sends pictures through real files: they are encoded, written and loaded again, and must come
 * back equal in every pixel, whole or as a patch over a base. Files that are missing, are not PNGs
 * or do not fit their base must be refused. Each test gets a directory that SetUp makes and
 * TearDown removes with its contents; the process id in its name keeps test processes running side
 * by side apart.
 */
#include "tools/levelgen/PngWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tools/levelgen/Rng.h"

namespace ts::levelgen {
namespace {

class PngWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("levelgen-png-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }

  // Smooth gradients, flat areas and noise: every PNG filter gets used.
  static Image sample(uint64_t seed) {
    Rng r(seed);
    Image img(37, 23);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        // Red reaches at most 36 * 7 = 252 and green 22 * 11 = 242, so neither runs over into the
        // next channel.
        uint32_t p = (static_cast<uint32_t>(x * 7) << 16) | (static_cast<uint32_t>(y * 11) << 8) | 0x40;
        if (x > 25) p = static_cast<uint32_t>(r.next()) & 0xFFFFFF;
        // Set last, so rows 19 to 22 are flat over the full width, noise columns included.
        if (y > 18) p = 0x123456;
        img.set(x, y, p);
      }
    return img;
  }

  std::filesystem::path dir_;
};

TEST_F(PngWriterTest, OpaquePictureReadsBackExactly) {
  const Image img = sample(1);
  ASSERT_TRUE(writeFile(path("a.png"), encodePng(img)));
  const auto back = Image::loadPng(path("a.png"));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, img);
}

TEST_F(PngWriterTest, PatchOverItsBaseGivesTheChangedPicture) {
  const Image base = sample(2);
  Image changed = base;
  for (int x = 3; x < 20; ++x) changed.set(x, 7, 0xFF00FF);
  // Black counts as a change like any other: this pixel was 0x123456 and must come back as 0.
  changed.set(36, 22, 0x000000);
  ASSERT_TRUE(writeFile(path("base.png"), encodePng(base)));
  ASSERT_TRUE(writeFile(path("patch.png"), encodePatchPng(base, changed)));
  const auto back = Image::loadPatched(path("base.png"), path("patch.png"));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, changed);
}

TEST_F(PngWriterTest, MissingOrBrokenFilesAreNotPictures) {
  EXPECT_FALSE(Image::loadPng(path("none.png")).has_value());
  ASSERT_TRUE(writeFile(path("junk.png"), {'n', 'o', 't', ' ', 'p', 'n', 'g'}));
  EXPECT_FALSE(Image::loadPng(path("junk.png")).has_value());
  ASSERT_TRUE(writeFile(path("small.png"), encodePng(Image(5, 5))));
  ASSERT_TRUE(writeFile(path("base.png"), encodePng(sample(3))));
  // small.png is a readable picture, but its 5 by 5 pixels do not match the 37 by 23 of the base.
  EXPECT_FALSE(Image::loadPatched(path("base.png"), path("small.png")).has_value());
  EXPECT_FALSE(writeFile(path("no/such/dir/x.png"), {1, 2, 3}));
}

}  // namespace
}  // namespace ts::levelgen
