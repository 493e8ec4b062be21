// The desktop window: shows the 480 x 800 screen texture scaled to fit the
// window with letterboxing (high-DPI aware), and maps window positions back to
// the logical screen.
#pragma once
#include <functional>

#include "engine/Types.h"
#include "engine/View.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace ts {

class DrawList;
class Renderer;

class Presenter {
 public:
  Presenter(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

  // Clears the window, draws `screen` into the letterbox, then what stands over
  // the whole window (the house ads' banner), and presents it.
  void present(SDL_Texture* screen);
  // Draws the frame into the letterbox (straight into the window where it
  // can), then what stands over the whole window, and presents it.
  void show(Renderer& renderer, const DrawList& list, const Views& views, int roomW, int roomH, Color background);
  static constexpr Color kBorder{12, 18, 28};
  void setOverlay(std::function<void(SDL_Renderer*)> overlay) { overlay_ = std::move(overlay); }
  // Window pixels per screen pixel.
  double scale() const { return letterbox().w / kScreenW; }
  // A window position (SDL's window coordinates) on the logical screen.
  Vec2 toLogical(double wx, double wy) const;
  // A window position in the display's own pixels.
  Vec2 toDevice(double wx, double wy) const;
  // The drawable size in device pixels.
  void drawableSize(int& w, int& h) const;

 private:
  RectD letterbox() const;  // in drawable pixels
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::function<void(SDL_Renderer*)> overlay_;
};

}  // namespace ts
