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
  if (bytes.size() > INT_MAX) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = format == ImageFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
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

}  // namespace ts
