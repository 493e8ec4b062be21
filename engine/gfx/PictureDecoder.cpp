/*
 * Turns PNG and JPEG bytes into SDL surfaces under a size cap, and shrinks surfaces for display.
 * The file, RGBA and fitted variants all go through decodePicture, which checks signature, header
 * size and decoded size in that order. Surfaces are owned by hand: the caller frees what it gets
 * back, while scaledRgba and halvedPicture free their input even when they fail.
 */
#include "engine/gfx/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/gfx/ImageHeader.h"

namespace ts {

namespace {
bool withinCap(int w, int h, int maxSide) { return w > 0 && h > 0 && w <= maxSide && h <= maxSide; }
}  // namespace

SDL_Surface* decodePicture(std::string_view bytes, int maxSide) {
  const ImageFormat format = peekImageFormat(bytes);
  if (format != ImageFormat::Png && format != ImageFormat::Jpeg) return nullptr;
  const auto size = peekImageSize(bytes);
  if (!size || !withinCap(size->width, size->height, maxSide)) return nullptr;
  // SDL takes the length as an int, so a longer view would be cut by the cast below.
  if (bytes.size() > INT_MAX) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = format == ImageFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
  // The PNG and JPEG loaders leave the stream open, so it is closed here whether or not they
  // succeeded.
  SDL_RWclose(rw);
  // The header was checked; the decoded size is checked all the same.
  if (s && !withinCap(s->w, s->h, maxSide)) {
    SDL_FreeSurface(s);
    s = nullptr;
  }
  return s;
}

SDL_Surface* loadPictureFile(const std::filesystem::path& file, int maxSide, size_t maxBytes) {
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(file, ec);
  if (ec || bytes > maxBytes) return nullptr;
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::string data(static_cast<size_t>(bytes), '\0');
  in.read(data.data(), static_cast<std::streamsize>(bytes));
  // A file that shrank after its size was taken comes up short and is refused.
  if (in.gcount() != static_cast<std::streamsize>(bytes)) return nullptr;
  return decodePicture(data, maxSide);
}

SDL_Surface* decodePictureRgba(std::string_view bytes, int maxSide) {
  SDL_Surface* decoded = decodePicture(bytes, maxSide);
  if (!decoded) return nullptr;
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  return picture;
}

namespace {

// `picture` (freed) as RGBA32 at w x h: a nearest-pixel pass to twice the
// size, then a smoothing pass, so that only the small copies are new memory.
SDL_Surface* scaledRgba(SDL_Surface* picture, int w, int h) {
  // A 4000 x 3000 picture bound for 400 x 300 passes through 800 x 600; the min keeps the first
  // pass from enlarging a picture less than twice the target.
  const int midW = std::min(picture->w, 2 * w), midH = std::min(picture->h, 2 * h);
  SDL_Surface* mid = SDL_CreateRGBSurfaceWithFormat(0, midW, midH, 32, SDL_PIXELFORMAT_RGBA32);
  // Without this, a picture with alpha would be blended onto the empty surface, darkening its
  // translucent pixels, instead of being copied with its alpha.
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  const bool blitted = mid && SDL_BlitScaled(picture, nullptr, mid, nullptr) == 0;
  // Freed before the output is allocated, so the full-size pixels and the final copy are never
  // held together.
  SDL_FreeSurface(picture);
  if (!blitted) {
    SDL_FreeSurface(mid);
    return nullptr;
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (out && SDL_SoftStretchLinear(mid, nullptr, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  SDL_FreeSurface(mid);
  return out;
}

}  // namespace

SDL_Surface* decodePictureFitted(std::string_view bytes, int maxSide, int fitSide) {
  SDL_Surface* decoded = decodePicture(bytes, maxSide);
  if (!decoded) return nullptr;
  const int longSide = std::max(decoded->w, decoded->h);
  if (fitSide <= 0 || longSide <= fitSide) {
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    return picture;
  }
  const double scale = static_cast<double>(fitSide) / longSide;
  // Rounded to nearest and kept at 1 or more: 1000 x 1 fitted to 100 gives a height of 0.6 cut to
  // 0, which the max raises to 1.
  const int w = std::max(1, static_cast<int>(decoded->w * scale + 0.5));
  const int h = std::max(1, static_cast<int>(decoded->h * scale + 0.5));
  return scaledRgba(decoded, w, h);
}

SDL_Surface* halvedPicture(SDL_Surface* picture) {
  const int w = std::max(1, picture->w / 2), h = std::max(1, picture->h / 2);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // A picture already in RGBA32 is used as it is, so rgba may be the same surface as picture; the
  // check before freeing rgba prevents a double free.
  SDL_Surface* rgba = picture->format->format == SDL_PIXELFORMAT_RGBA32
                          ? picture
                          : SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  if (out && (!rgba || SDL_SoftStretchLinear(rgba, nullptr, out, nullptr) != 0)) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  if (rgba != picture) SDL_FreeSurface(rgba);
  SDL_FreeSurface(picture);
  return out;
}

}  // namespace ts
