// The one way the game turns bytes into pixels. Only PNG and JPEG are
// decoded, each by its own decoder chosen from the checked signature, and
// only once the header's width and height are within the cap: a file that
// claims a huge size, or a format whose every frame cannot be checked first
// (GIF, BMP, SVG, ...), is refused before any pixel memory is allocated.
#pragma once
#include <filesystem>
#include <string_view>

struct SDL_Surface;

namespace ts {

// The decoded picture (the caller frees it), or null.
SDL_Surface* decodePicture(std::string_view bytes, int maxSide);
// The same, converted to RGBA32: a picture that came over the network.
SDL_Surface* decodePictureRgba(std::string_view bytes, int maxSide);
// The same, and scaled down (its proportions kept) so that its longer side is
// at most fitSide: a picture from a feed never takes more pixels than the
// screen can show it at. Safe to call on a worker thread.
SDL_Surface* decodePictureFitted(std::string_view bytes, int maxSide, int fitSide);
// `picture` (freed) at half its width and height, smoothed; null when that
// fails.
SDL_Surface* halvedPicture(SDL_Surface* picture);
// The same as decodePicture for a file; files over maxBytes are refused unread.
SDL_Surface* loadPictureFile(const std::filesystem::path& file, int maxSide, size_t maxBytes = 64u << 20);

}  // namespace ts
