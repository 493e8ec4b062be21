#include "platform/common/HouseAdWindow.h"

#include <SDL.h>

#include "core/Deployment.h"
#include "core/HouseAds.h"
#include "core/PromoFeedAddress.h"
#include "engine/gfx/Renderer.h"
#include "platform/common/Host.h"

namespace ts {

std::unique_ptr<HouseAds> makeHouseAds(Host& host, bool on) {
  auto house = std::make_unique<HouseAds>(
      HouseAdConfig{on && deployment().houseads, promo::baseAddress(host.settings.promoBase, host.assets.dataDir()),
                    deployment().gamename},
      &host.log, *host.device, host.assets, host.makeHttp());
  host.setAdServices(&house->ads(), &house->video());
  return house;
}

HouseAdWindow::~HouseAdWindow() {
  if (strip_) SDL_DestroyTexture(strip_);
}

void HouseAdWindow::paintCard(SDL_Renderer* r) {
  if (!ads_.covering()) return;
  list_.clear();
  ads_.drawCard(list_);
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, renderer_.screen());
  renderer_.drawOver(list_);
  SDL_SetRenderTarget(r, previous);
  // The screen texture now holds the card: once it closes, the game's frame
  // must be drawn again even where it did not change.
  renderer_.forget();
}

void HouseAdWindow::paintBanner(SDL_Renderer* r) {
  list_.clear();
  ads_.drawBanner(list_);
  if (list_.commands().empty()) return;
  if (!strip_) {
    strip_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kHouseBannerW, kHouseBannerH);
    stripComplete_ = false;
  }
  if (!strip_) return;
  // The strip is drawn again only when the banner changes (or lacked a
  // picture): each switch of target makes the GPU check the framebuffer, and
  // that check waits for all the drawing before it.
  if (!stripComplete_ || !(list_ == stripOf_)) {
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, strip_);
    stripComplete_ = renderer_.drawOver(list_);
    SDL_SetRenderTarget(r, previous);
    stripOf_ = list_;
  }
  const RectD box = ads_.bannerRect();
  const SDL_FRect dst{float(box.x), float(box.y), float(box.w), float(box.h)};
  SDL_RenderCopyF(r, strip_, nullptr, &dst);
}

}  // namespace ts
