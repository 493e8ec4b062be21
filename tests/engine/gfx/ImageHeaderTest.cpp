/*
 * Checks that peekImageSize finds the width and height in the leading bytes of PNG, JPEG and GIF
 * data and returns nothing for other input. Generated pictures and hand-built heads share one case
 * table, which is read once whole and once cut at each shorter length.
 */
#include "engine/gfx/ImageHeader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/engine/net/TestPictures.h"

namespace ts {
namespace {

using test::makePicture;
using test::PictureFormat;

// A GIF's logical screen: signature, then width and height, little-endian.
std::string gifHeader(int w, int h) {
  std::string s = "GIF89a";
  // The low byte goes first: 300 is 0x012C and is written as 2C 01.
  for (int v : {w, h}) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
  }
  // The explicit length keeps the two zero bytes, which would otherwise end the literal.
  return s + std::string("\x80\x00\x00", 3);
}

// A progressive JPEG head with a fill byte and a long APP1 segment before the
// frame header, as cameras write them.
std::string jpegHead(int w, int h) {
  std::string s("\xFF\xD8", 2);
  // The segment length 0x0040 counts its own two bytes, so 62 bytes of filler follow.
  s += std::string("\xFF\xE1\x00\x40", 4) + std::string(0x40 - 2, 'e');
  s += std::string("\xFF\xFF\xC2\x00\x11\x08", 6);
  // JPEG stores the height before the width, high byte first: 1200 by 700 becomes 02 BC 04 B0.
  s += {static_cast<char>(h >> 8), static_cast<char>(h & 0xff), static_cast<char>(w >> 8), static_cast<char>(w & 0xff)};
  return s + std::string(11, '\x01');
}

struct SizeCase {
  const char* name;
  std::string bytes;
  int width, height;
};

std::vector<SizeCase> sizeCases() {
  return {
      {"png", makePicture(37, 21, PictureFormat::Png), 37, 21},
      {"jpeg", makePicture(37, 21, PictureFormat::Jpeg), 37, 21},
      {"progressive jpeg", jpegHead(1200, 700), 1200, 700},
      {"gif", gifHeader(300, 2), 300, 2},
  };
}

TEST(ImageHeader, ReadsTheStatedSize) {
  for (const SizeCase& c : sizeCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.empty());
    auto size = peekImageSize(c.bytes);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, c.width);
    EXPECT_EQ(size->height, c.height);
  }
}

TEST(ImageHeader, CutShortNeverReadsPastTheEndNorInventsASize) {
  for (const SizeCase& c : sizeCases()) {
    SCOPED_TRACE(c.name);
    for (size_t n = 0; n < c.bytes.size(); ++n) {
      // An exact-size heap copy, so that the sanitizer sees any overread.
      auto copy = std::make_unique<char[]>(n + 1);
      c.bytes.copy(copy.get(), n);
      auto size = peekImageSize(std::string_view(copy.get(), n));
      // A cut head may give no size, but a size that is given has to be the true one.
      if (!size) continue;
      EXPECT_EQ(size->width, c.width) << n << " bytes";
      EXPECT_EQ(size->height, c.height) << n << " bytes";
    }
  }
}

TEST(ImageHeader, OtherBytesHaveNoSize) {
  // The last entry is a JPEG start followed directly by a scan marker, so no frame header states a
  // size.
  for (const std::string& bytes : {makePicture(8, 8, PictureFormat::Bmp), std::string("<moreGames>"), std::string(),
                                   std::string("\xFF\xD8\xFF\xDA\x00\x08", 6)}) {
    EXPECT_FALSE(peekImageSize(bytes).has_value());
  }
}

TEST(ImageHeader, AHugeStatedSizeStaysHuge) {
  std::string png = makePicture(4, 4, PictureFormat::Png);
  // The PNG width sits at bytes 16 to 19 and the height at 20 to 23, so the overwrite needs 24
  // bytes.
  ASSERT_GE(png.size(), 24u);
  png.replace(16, 8, std::string(8, '\xFF'));  // width and height 0xFFFFFFFF
  auto size = peekImageSize(png);
  ASSERT_TRUE(size.has_value());
  // Read as a signed 32-bit number the field would be -1, which this bound rejects along with any
  // truncated small value.
  EXPECT_GT(size->width, 1 << 20);
  EXPECT_GT(size->height, 1 << 20);
}

}  // namespace
}  // namespace ts
