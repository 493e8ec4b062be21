// Pictures made in memory for the network tests: the left half one colour,
// the right half another, so that a swapped channel or a mirrored picture
// shows in the corner pixels.
#pragma once
#include <cstdint>
#include <string>

namespace ts::test {

struct Rgb {
  uint8_t r, g, b;
};
inline constexpr Rgb kLeftColour{200, 60, 20};
inline constexpr Rgb kRightColour{30, 90, 220};

enum class PictureFormat { Png, Bmp, Jpeg };

// The encoded file's bytes, or "" if SDL could not make it.
std::string makePicture(int width, int height, PictureFormat format);

}  // namespace ts::test
