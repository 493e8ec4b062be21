// The house ads (core/HouseAds.h) in a window of SDL's renderer, the desktop
// window or the web page's canvas: a card's draw list painted over the screen
// texture, the banner's drawn into a strip of its own and scaled to where the
// banner stands in the window.
#pragma once
#include <memory>

#include "engine/gfx/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ts {

class Host;
class HouseAds;
class Renderer;

// The house ads as the host's ad services, switched on or off by the
// deployment settings (deploy.ini houseads), fed from its promotion folder.
// `on` false keeps them off whatever the settings say. They must outlive the
// host's services.
std::unique_ptr<HouseAds> makeHouseAds(Host& host, bool on = true);

class HouseAdWindow {
 public:
  // Borrows both; they outlive this object.
  HouseAdWindow(const HouseAds& ads, Renderer& renderer) : ads_(ads), renderer_(renderer) {}
  ~HouseAdWindow();
  HouseAdWindow(const HouseAdWindow&) = delete;
  HouseAdWindow& operator=(const HouseAdWindow&) = delete;

  // Paints the card, when one is up, over the renderer's screen texture (the
  // frame already drawn into it); the render target is left as it was.
  void paintCard(SDL_Renderer* r);
  // Paints the banner in window pixels (after the screen has been copied).
  void paintBanner(SDL_Renderer* r);

 private:
  const HouseAds& ads_;
  Renderer& renderer_;
  DrawList list_;
  SDL_Texture* strip_ = nullptr;
  DrawList stripOf_;            // what the strip holds
  bool stripComplete_ = false;  // the strip holds stripOf_, every picture drawn
};

}  // namespace ts
