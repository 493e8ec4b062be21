// Turns a frame's draw list into pixels with an SDL renderer (accelerated on
// the desktop, software in headless runs). While nothing is magnified the list
// is drawn straight into the screen (the 480 x 800 screen texture, or the
// window's back buffer); otherwise it is drawn into a canvas the size of the
// room, and view 0 and the visible overlay views are composed from it.
#pragma once
#include <filesystem>
#include <future>
#include <list>
#include <map>
#include <string>

#include "engine/Types.h"
#include "engine/View.h"
#include "engine/gfx/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;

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

  // Draws the frame into the screen texture.
  void render(const DrawList& list, const Views& views, int roomW, int roomH, Color background);
  // Draws the frame into the window's back buffer, the screen filling `box`
  // (drawable pixels) and `border` around it; does not present.
  void renderToWindow(const DrawList& list, const Views& views, int roomW, int roomH, Color background,
                      const RectD& box, Color border);
  // Draws `list` into the current render target as it stands: no view, no
  // clearing, coordinates in the target's pixels. For what stands over a
  // frame outside the game's rooms (the house ads' card and banner). Returns
  // whether every picture of it was there to draw.
  bool drawOver(const DrawList& list);
  // Whether this frame would draw other pixels than the last one drawn.
  bool differs(const DrawList& list, const Views& views, int roomW, int roomH, Color background) const;
  // Something else was shown meanwhile (a box): the next frame differs whatever it holds.
  void forget() { drawn_ = false; }

  // The screen texture holding the last frame drawn (drawn now if that frame
  // went straight to the window).
  SDL_Texture* screen();
  SDL_Renderer* sdl() const { return sdl_; }
  // The screen texture as PNG bytes in `png`. Returns false on failure.
  bool encodeScreen(std::string& png);
  // Writes the screen texture as a PNG. Returns false on failure.
  bool saveScreen(const std::filesystem::path& file);

  // Textures kept for pattern sprites (one file per frame), least recently used out.
  static constexpr size_t kPatternCache = 24;
  // Whether a pattern frame is decoded or being decoded ahead of its first draw.
  bool decodedAhead(const Sprite& s, int frame) const;

 private:
  struct Texture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel at full opacity
  };
  struct Frame {
    DrawList list;
    Views views{};
    int roomW = 0, roomH = 0;
    Color background;
    bool operator==(const Frame&) const = default;
  };
  struct Decoded {
    SDL_Surface* surface = nullptr;
    bool opaque = false;
  };
  static Decoded decode(const std::string& file);
  void decodeAhead(const Sprite& s, int frame);
  Texture upload(SDL_Surface* s) const;
  Texture upload(const Decoded& d) const;
  static Texture prepared(Texture t);
  Texture textureFor(const Sprite& s, int frame);
  SDL_Texture* ensureTarget(SDL_Texture*& t, int w, int h);
  void remember(const DrawList& list, const Views& views, int roomW, int roomH, Color background);
  SDL_Rect shownPart() const;
  bool roomFillsScreen() const;
  void drawStraight(int originX, int originY, bool filled);
  void clearTo(Color c);
  void drawComposed();
  bool drawCanvas();
  void composeViews(const RectD& box);
  void composeViewsOnce(const SDL_Rect& screen, const RectD& box);
  bool viewOnTarget(const View& v, const RectD& box, SDL_Rect& src, SDL_FRect& dst) const;
  bool fillsTarget(const RectD& box) const;
  void drawCmd(const DrawCmd& c);

  SDL_Renderer* sdl_;
  Assets& assets_;
  SDL_Texture* canvas_ = nullptr;
  SDL_Texture* screen_ = nullptr;
  bool screenStale_ = false;  // the last frame went to the window only
  bool drawn_ = false;        // a frame has been drawn
  Frame last_;
  Frame canvasOf_;                   // what the canvas holds (its views unused)
  bool canvasValid_ = false;         // the canvas holds canvasOf_, every picture drawn
  bool drewMissing_ = false;         // a sprite of the canvas had no picture yet
  bool screenComplete_ = false;      // the screen texture was drawn with every picture
  std::map<int, Texture> stripTex_;  // sprite id -> texture
  std::map<std::string, Texture> patternTex_;
  std::list<std::string> patternOrder_;  // most recent first
  // A pattern's next frame (the next level's picture) is decoded on a worker
  // while this one shows, so that the screen that first draws it does not wait.
  std::map<std::string, std::future<Decoded>> ahead_;
};

}  // namespace ts
