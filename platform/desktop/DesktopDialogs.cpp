/*
 * Shows a modal box inside the game's window and blocks until it is answered. runBox() copies the
 * screen texture to a backdrop, then loops: it lays backdrop and box onto the screen texture,
 * presents it and handles at most one event. Mouse and finger positions go through the presenter
 * to logical ones before the box is asked which button lies there. At the end the screen texture
 * gets its old frame back.
 */
#include "platform/desktop/DesktopDialogs.h"

#include <SDL.h>

#include "core/AssetNames.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/Renderer.h"
#include "engine/ui/ModalBox.h"
#include "platform/common/Termination.h"
#include "platform/desktop/Presenter.h"

namespace ts {

bool DesktopDialogs::runBox(const std::string& text, bool question) {
  Font* font = assets_.font(asset::font0);
  SDL_Renderer* r = renderer_.sdl();
  SDL_Texture* screen = renderer_.screen();
  // Without a font or a screen texture no box appears, and a question counts as answered no.
  if (!font || !screen) return false;
  // Keep the frame under the box, to repaint it with every change of hover.
  SDL_Texture* backdrop = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenW, kScreenH);
  if (!backdrop) return false;
  SDL_SetRenderTarget(r, backdrop);
  SDL_RenderCopy(r, screen, nullptr, nullptr);

  ModalBox box;
  box.text = text;
  box.question = question;
  box.destructive = question && tone() == QuestionTone::Destructive;
  box.yes = words().yes;
  box.no = words().no;
  box.ok = words().ok;
  int answer = -1;  // 0 yes/ok, 1 no
  int pressed = -1;
  while (answer < 0) {
    SDL_SetRenderTarget(r, screen);
    SDL_RenderCopy(r, backdrop, nullptr, nullptr);
    box.paint(r, *font);
    presenter_.present(screen);

    if (terminationRequested()) {
      answer = 1;  // the system is ending the game: no one is there to answer
      break;
    }
    SDL_Event e;
    // The timeout brings the loop back to the termination check within about 100 ms even when no
    // event arrives.
    if (!SDL_WaitEventTimeout(&e, 100)) continue;
    auto at = [&](double wx, double wy) {
      const Vec2 p = presenter_.toLogical(wx, wy);
      return box.buttonAt(*font, p.x, p.y);
    };
    int w = 0, h = 0;
    presenter_.drawableSize(w, h);
    switch (e.type) {
      case SDL_QUIT:
        SDL_PushEvent(&e);  // the main loop still sees it
        answer = 1;
        break;
      case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events under this id; the finger cases below handle
        // them, so they are skipped here.
        if (e.motion.which != SDL_TOUCH_MOUSEID) box.hovered = at(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          pressed = box.hovered = at(e.button.x, e.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
          const int b = at(e.button.x, e.button.y);
          // Press and release must hit the same button: pressing yes and releasing on no answers
          // nothing. A release whose press came before the box opened finds `pressed` at -1 and is
          // ignored too.
          if (b >= 0 && b == pressed) answer = b;
          pressed = -1;
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP: {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(SDL_GetWindowFromID(e.tfinger.windowID), &ww, &wh);
        // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
        const int b = at(e.tfinger.x * ww, e.tfinger.y * wh);
        if (e.type == SDL_FINGERDOWN)
          pressed = box.hovered = b;
        else if (b >= 0 && b == pressed)
          answer = b;
        break;
      }
      case SDL_KEYUP:
        switch (e.key.keysym.sym) {
          case SDLK_RETURN:
          case SDLK_KP_ENTER:
          case SDLK_y: answer = 0; break;
          case SDLK_ESCAPE:
          case SDLK_BACKSPACE:
          case SDLK_AC_BACK:
          // A message has only its ok button, so these keys close it with 0.
          case SDLK_n: answer = question ? 1 : 0; break;
          default: break;
        }
        break;
      default: break;
    }
  }
  SDL_SetRenderTarget(r, screen);
  SDL_RenderCopy(r, backdrop, nullptr, nullptr);
  SDL_SetRenderTarget(r, nullptr);
  SDL_DestroyTexture(backdrop);
  renderer_.forget();  // the window still shows the box
  // True only for a yes; a message returns false however it was closed.
  return question && answer == 0;
}

}  // namespace ts
