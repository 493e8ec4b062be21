/*
 * Paints a surface in two colours with SDL, encodes it into a memory buffer and returns the
 * written bytes. A failure to get the surface or the stream, or to encode, gives an empty string.
 */
#include "tests/engine/net/TestPictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

namespace ts::test {

std::string makePicture(int width, int height, PictureFormat format) {
  SDL_Surface* s = SDL_CreateRGBSurface(0, width, height, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000);
  if (!s) return {};
  SDL_Rect left{0, 0, width / 2, height};
  // An odd width gives its spare column to the right half: width 5 makes 2 and 3.
  SDL_Rect right{width / 2, 0, width - width / 2, height};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, kLeftColour.r, kLeftColour.g, kLeftColour.b, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, kRightColour.r, kRightColour.g, kRightColour.b, 255));

  // Room for the uncompressed pixels plus headers: enough for every format.
  std::vector<char> buffer(static_cast<size_t>(width) * height * 4 + 4096);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  if (!rw) {
    SDL_FreeSurface(s);
    return {};
  }
  int saved = -1;
  switch (format) {
    case PictureFormat::Png: saved = IMG_SavePNG_RW(s, rw, 0); break;
    case PictureFormat::Bmp: saved = SDL_SaveBMP_RW(s, rw, 0); break;
    case PictureFormat::Jpeg: saved = IMG_SaveJPG_RW(s, rw, 0, 95); break;
  }
  // The write position after encoding is the file's length; it must be read before the stream
  // closes.
  auto size = static_cast<size_t>(SDL_RWtell(rw));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  if (saved != 0) return {};
  return std::string(buffer.data(), size);
}

}  // namespace ts::test
