// Turns a frame's draw list into pixels with an SDL renderer (accelerated on
// the desktop, software in headless runs): the list is drawn into a canvas the
// size of the room, then view 0 and the visible overlay views are composed
// into the 480 x 800 screen texture, which the backend presents or saves.
#pragma once
#include <filesystem>
#include <list>
#include <map>
#include <string>

#include "engine/Types.h"
#include "engine/View.h"
#include "engine/gfx/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ts {

class Assets;
class Sprite;

class Renderer {
 public:
  // Borrows `renderer` and `assets`; both must outlive this object.
  Renderer(SDL_Renderer* renderer, Assets& assets);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void render(const DrawList& list, const Views& views, int roomW, int roomH, Color background);
  SDL_Texture* screen() const { return screen_; }
  SDL_Renderer* sdl() const { return sdl_; }
  // The screen texture as PNG bytes in `png`. Returns false on failure.
  bool encodeScreen(std::string& png);
  // Writes the screen texture as a PNG. Returns false on failure.
  bool saveScreen(const std::filesystem::path& file);

  // Textures kept for pattern sprites (one file per frame), least recently used out.
  static constexpr size_t kPatternCache = 24;

 private:
  SDL_Texture* textureFor(const Sprite& s, int frame);
  SDL_Texture* ensureTarget(SDL_Texture*& t, int w, int h);
  void drawCmd(const DrawCmd& c);

  SDL_Renderer* sdl_;
  Assets& assets_;
  SDL_Texture* canvas_ = nullptr;
  int canvasW_ = 0, canvasH_ = 0;
  SDL_Texture* screen_ = nullptr;
  std::map<int, SDL_Texture*> stripTex_;  // sprite id -> texture
  std::map<std::string, SDL_Texture*> patternTex_;
  std::list<std::string> patternOrder_;   // most recent first
};

}  // namespace ts
