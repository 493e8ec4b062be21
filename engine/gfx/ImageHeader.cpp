/*
 * Recognises a PNG, JPEG or GIF by its leading bytes and reads the width and height out of the
 * header with plain byte arithmetic. peekImageSize picks the reader through peekImageFormat, so
 * each reader relies on its signature having matched already. The byte helpers do no bounds
 * checks: the readers compare offsets with the size of the view first. A side of zero is passed on
 * as found, so limits are the caller's job.
 */
#include "engine/gfx/ImageHeader.h"

#include <climits>
#include <cstdint>

namespace ts {
namespace {

uint32_t byteAt(std::string_view b, size_t i) { return static_cast<unsigned char>(b[i]); }

uint32_t bigEndian16(std::string_view b, size_t i) { return byteAt(b, i) << 8 | byteAt(b, i + 1); }

uint32_t bigEndian32(std::string_view b, size_t i) { return bigEndian16(b, i) << 16 | bigEndian16(b, i + 2); }

uint32_t littleEndian16(std::string_view b, size_t i) { return byteAt(b, i) | byteAt(b, i + 1) << 8; }

// A PNG side is a 32-bit field: a value above INT_MAX is clamped, as a plain cast could turn it
// negative and let it pass an upper limit.
int toSide(uint32_t v) { return v > INT_MAX ? INT_MAX : static_cast<int>(v); }

std::optional<ImageSize> pngSize(std::string_view b) {
  // Signature, then the IHDR chunk: length, type, width, height.
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
  return ImageSize{toSide(bigEndian32(b, 16)), toSide(bigEndian32(b, 20))};
}

bool isStartOfFrame(uint32_t marker) {
  // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC), which share the range.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageSize> jpegSize(std::string_view b) {
  size_t i = 2;  // past SOI
  while (i + 4 <= b.size()) {
    if (byteAt(b, i) != 0xFF) return std::nullopt;
    uint32_t marker = byteAt(b, i + 1);
    if (marker == 0xFF) {  // fill byte before a marker
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame header
    uint32_t length = bigEndian16(b, i + 2);
    if (length < 2) return std::nullopt;
    if (isStartOfFrame(marker)) {
      // length, precision, height, width
      if (length < 7 || i + 9 > b.size()) return std::nullopt;
      return ImageSize{toSide(bigEndian16(b, i + 7)), toSide(bigEndian16(b, i + 5))};
    }
    // The length counts its own two bytes but not the marker's two, so a segment of length 16
    // moves i by 18.
    i += 2 + length;
  }
  return std::nullopt;
}

std::optional<ImageSize> gifSize(std::string_view b) {
  if (b.size() < 10) return std::nullopt;
  // Both sides follow the six signature bytes, low byte first: 0x40 0x01 reads as 320.
  return ImageSize{toSide(littleEndian16(b, 6)), toSide(littleEndian16(b, 8))};
}

}  // namespace

ImageFormat peekImageFormat(std::string_view bytes) {
  // substr yields a shorter view on short input, so an empty or truncated file compares unequal
  // instead of throwing.
  if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return ImageFormat::Png;
  if (bytes.substr(0, 2) == "\xFF\xD8") return ImageFormat::Jpeg;
  if (bytes.substr(0, 6) == "GIF87a" || bytes.substr(0, 6) == "GIF89a") return ImageFormat::Gif;
  return ImageFormat::Unknown;
}

std::optional<ImageSize> peekImageSize(std::string_view bytes) {
  switch (peekImageFormat(bytes)) {
    case ImageFormat::Png: return pngSize(bytes);
    case ImageFormat::Jpeg: return jpegSize(bytes);
    case ImageFormat::Gif: return gifSize(bytes);
    case ImageFormat::Unknown: break;
  }
  return std::nullopt;
}

}  // namespace ts
