// The house ads (core/HouseAds.h) in the desktop window: a card's draw list
// painted over the screen texture, the banner's drawn into a strip of its own
// and scaled to where the banner stands in the window.
#pragma once
#include "engine/gfx/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ts {

class HouseAds;
class Renderer;

class HouseAdWindow {
 public:
  // Borrows both; they outlive this object.
  HouseAdWindow(const HouseAds& ads, Renderer& renderer) : ads_(ads), renderer_(renderer) {}
  ~HouseAdWindow();
  HouseAdWindow(const HouseAdWindow&) = delete;
  HouseAdWindow& operator=(const HouseAdWindow&) = delete;

  // Paints the card over the current render target (the screen texture).
  void paintCard();
  // Paints the banner in window pixels (after the screen has been copied).
  void paintBanner(SDL_Renderer* r);

 private:
  const HouseAds& ads_;
  Renderer& renderer_;
  DrawList list_;
  SDL_Texture* strip_ = nullptr;
};

}  // namespace ts
