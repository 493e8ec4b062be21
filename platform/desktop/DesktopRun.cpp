// The desktop build: a resizable window showing the 480 x 800 screen. Events
// become input in EventTranslator; FrameLoop steps, draws and presents.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "core/HouseAds.h"
#include "engine/Runtime.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/PictureDecoder.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"
#include "platform/common/GameEntry.h"
#include "platform/common/Host.h"
#include "platform/common/HouseAdWindow.h"
#include "platform/common/Termination.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/DesktopDialogs.h"
#include "platform/desktop/EventTranslator.h"
#include "platform/desktop/FrameLoop.h"
#include "platform/desktop/HapticVibration.h"
#include "platform/desktop/Presenter.h"

namespace ts {

namespace {

void setIcon(SDL_Window* window, Assets& assets) {
  const Sprite* icon = assets.sprite("sIcon");
  if (!icon || icon->source() != Sprite::Source::Strip) return;
  if (SDL_Surface* s = loadPictureFile(icon->fileOf(0), 1024)) {
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
  }
}

}  // namespace

int runDesktop(const Options& options, const RegisterGame& registerGame) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers are handled as fingers, once
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  // Fit the window to the display, keeping the portrait shape.
  SDL_Rect usable{0, 0, 1280, 1000};
  SDL_GetDisplayUsableBounds(0, &usable);
  const double fit = std::min(1.0, std::min((usable.h - 40) / double(kScreenH), usable.w / double(kScreenW)));
  SDL_Window* window =
      SDL_CreateWindow("Twinsight", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(kScreenW * fit),
                       int(kScreenH * fit), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* sdl =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
  if (!sdl && window) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl) {
    std::fprintf(stderr, "window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_SetWindowMinimumSize(window, kScreenW / 2, kScreenH / 2);  // smaller, the texts are unreadable
  {
    Host host(options, Audio::Output::Device, desktopBackend());
    Renderer renderer(sdl, host.assets);
    Presenter presenter(window, sdl);
    host.setDialogs(std::make_unique<DesktopDialogs>(&host.log, renderer, presenter, host.assets));
    host.setVibration(std::make_unique<HapticVibration>(&host.log));
    const std::unique_ptr<HouseAds> house = makeHouseAds(host);
    HouseAdWindow houseWindow(*house, renderer);
    presenter.setOverlay([&houseWindow](SDL_Renderer* r) { houseWindow.paintBanner(r); });
    Runtime rt(host.services());
    registerGame(rt);
    catchTermination();
    rt.start();

    EventTranslator events(window, presenter, *host.device);
    FrameLoop frames(window, rt, renderer, presenter);
    // The house ads take the pointer and the back key while a card is up,
    // and run their clock with the game's frames.
    events.setHouseAds(house.get());
    frames.setHouseAds(house.get(), &houseWindow, sdl);
    bool lateStart = false;  // the icon and the sound device, after the first frame
    while (!rt.ended() && !terminationRequested() && events.pump()) {
      frames.tick(events.input(), events.takeRepaint());
      if (!lateStart && frames.shown() > 0) {
        // After the first frame: the start waits on neither.
        setIcon(window, host.assets);
        host.audio->openDevice();
        lateStart = true;
      }
    }
    rt.shutdown();  // saves still pending when the window closes
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace ts
