// The desktop build: a resizable window showing the 480 x 800 screen, mouse and
// touch as the finger, Escape / Backspace / the Android back key as the device
// back key, and a fixed step of 60 frames a second.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <deque>

#include "core/Deployment.h"
#include "core/PromoFeedAddress.h"
#include "engine/Runtime.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"
#include "platform/common/GameEntry.h"
#include "platform/common/Host.h"
#include "platform/desktop/DesktopDialogs.h"
#include "platform/desktop/HapticVibration.h"
#include "platform/desktop/HouseAds.h"
#include "platform/desktop/Presenter.h"

namespace ts {

namespace {

// Pointer changes are handed to the game one per frame, so a click that goes
// down and up between two frames is still a press followed by a release.
class PointerQueue {
 public:
  void move(Vec2 logical, Vec2 device) {
    last_.x = logical.x;
    last_.y = logical.y;
    last_.deviceX = device.x;
    last_.deviceY = device.y;
    if (!pending_.empty()) {
      pending_.back().x = last_.x, pending_.back().y = last_.y;
      pending_.back().deviceX = device.x, pending_.back().deviceY = device.y;
    }
  }
  void button(bool down, Vec2 logical, Vec2 device) {
    move(logical, device);
    InputFrame f = pending_.empty() ? current_ : pending_.back();
    f.x = logical.x, f.y = logical.y, f.deviceX = device.x, f.deviceY = device.y;
    f.down = down;
    pending_.push_back(f);
  }
  void back() { back_ = true; }
  InputFrame next() {
    if (!pending_.empty()) {
      current_ = pending_.front();
      pending_.pop_front();
    } else {
      current_.x = last_.x, current_.y = last_.y, current_.deviceX = last_.deviceX, current_.deviceY = last_.deviceY;
    }
    InputFrame f = current_;
    f.back = back_;
    back_ = false;
    return f;
  }

 private:
  InputFrame current_, last_;
  std::deque<InputFrame> pending_;
  bool back_ = false;
};

void setIcon(SDL_Window* window, Assets& assets) {
  const Sprite* icon = assets.sprite("sIcon");
  if (!icon || icon->source() != Sprite::Source::Strip) return;
  if (SDL_Surface* s = IMG_Load(icon->fileOf(0).c_str())) {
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
  SDL_Window* window = SDL_CreateWindow("Twinsight", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        int(kScreenW * fit), int(kScreenH * fit),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                             : nullptr;
  if (!sdl && window) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl) {
    std::fprintf(stderr, "window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  {
    Host host(options, Audio::Output::Device);
    setIcon(window, host.assets);
    Renderer renderer(sdl, host.assets);
    Presenter presenter(window, sdl);
    host.setDialogs(std::make_unique<DesktopDialogs>(&host.log, renderer, presenter, host.assets));
    host.setVibration(std::make_unique<HapticVibration>(&host.log));
    HouseAdLayer house({deployment().houseads, promo::baseAddress(host.settings.promoBase, host.assets.dataDir()),
                        deployment().gamename},
                       &host.log, *host.device, host.assets);
    house.attach(sdl);
    host.setAdServices(&house.ads(), &house.video());
    presenter.setOverlay([&house](SDL_Renderer* r) { house.paintBanner(r); });
    Runtime rt(host.services());
    registerGame(rt);
    rt.start();

    PointerQueue input;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const double step = 1.0 / kFps;
    double due = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    bool quit = false;
    while (!quit && !rt.ended()) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        switch (e.type) {
          case SDL_QUIT:
            quit = true;
            break;
          case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && !house.covering())
              input.move(presenter.toLogical(e.motion.x, e.motion.y), presenter.toDevice(e.motion.x, e.motion.y));
            break;
          case SDL_MOUSEBUTTONDOWN:
          case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
              const bool down = e.type == SDL_MOUSEBUTTONDOWN;
              const Vec2 l = presenter.toLogical(e.button.x, e.button.y), d = presenter.toDevice(e.button.x, e.button.y);
              if (!house.pointer(down, l, d)) input.button(down, l, d);
            }
            break;
          case SDL_FINGERDOWN:
          case SDL_FINGERUP:
          case SDL_FINGERMOTION: {
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window, &ww, &wh);
            const double wx = e.tfinger.x * ww, wy = e.tfinger.y * wh;
            const Vec2 l = presenter.toLogical(wx, wy), d = presenter.toDevice(wx, wy);
            if (e.type == SDL_FINGERMOTION) {
              if (!house.covering()) input.move(l, d);
            } else if (!house.pointer(e.type == SDL_FINGERDOWN, l, d)) {
              input.button(e.type == SDL_FINGERDOWN, l, d);
            }
            break;
          }
          case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                e.key.keysym.sym == SDLK_AC_BACK) {
              if (!house.backKey()) input.back();
            }
            break;
          case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
              int w = 0, h = 0;
              presenter.drawableSize(w, h);
              host.device->setDisplaySize(w, h);
            }
            break;
          default:
            break;
        }
      }
      {
        int w = 0, h = 0;
        presenter.drawableSize(w, h);
        host.device->setDisplaySize(w, h);
        house.setView(w, h, presenter.scale());
      }
      const Uint64 now = SDL_GetPerformanceCounter();
      due += double(now - last) / freq;
      last = now;
      due = std::min(due, step * 5);  // after a stall (a box, a drag of the window) do not race
      bool ran = false;
      while (due >= step && !rt.ended()) {
        rt.runFrame(input.next());
        house.frame();
        due -= step;
        ran = true;
      }
      if (ran) {
        renderer.render(rt.drawList(), rt.views(), rt.room().width, rt.room().height, rt.room().background);
        if (house.covering()) {
          // The card covers the game, which runs on under it.
          SDL_SetRenderTarget(sdl, renderer.screen());
          house.paintCard(sdl);
          SDL_SetRenderTarget(sdl, nullptr);
        }
        presenter.present(renderer.screen());
      }
      const double wait = step - due;
      if (wait > 0.002) SDL_Delay(Uint32(wait * 1000) - 1);
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace ts
