// Reads a picture's width and height from the first bytes of a PNG, JPEG or
// GIF file without decoding it, so that a huge picture from the network is
// refused before any pixel memory is allocated.
#pragma once
#include <optional>
#include <string_view>

namespace ts {

struct ImageSize {
  int width = 0;
  int height = 0;
};

enum class ImageFormat { Unknown, Png, Jpeg, Gif };

// The format the signature at the front names; Unknown for any other.
ImageFormat peekImageFormat(std::string_view bytes);

// The size stated in the header, or nullopt when the format is not one of
// these three or the header is cut short. Never reads past `bytes`.
std::optional<ImageSize> peekImageSize(std::string_view bytes);

}  // namespace ts
