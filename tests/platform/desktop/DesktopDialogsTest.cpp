// The desktop's blocking boxes and the end of the run: a SIGTERM that comes
// while a box is up answers it, as no, so the frame loop can stop and save.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <csignal>

#include "engine/EventLog.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Renderer.h"
#include "platform/common/Termination.h"
#include "platform/desktop/DesktopDialogs.h"
#include "platform/desktop/Presenter.h"

namespace ts::test {
namespace {

TEST(DesktopDialogs, ATerminationWhileAQuestionIsUpAnswersNo) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
  TTF_Init();
  SDL_Window* window = SDL_CreateWindow("box", 0, 0, kScreenW, kScreenH, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  ASSERT_NE(sdl, nullptr) << SDL_GetError();
  {
    Assets assets;
    ASSERT_TRUE(assets.loadPack(TS_DATA_DIR));
    Renderer renderer(sdl, assets);
    Presenter presenter(window, sdl);
    EventLog log;
    DesktopDialogs dialogs(&log, renderer, presenter, assets);

    catchTermination();
    std::raise(SIGTERM);
    // A player's yes waits in the queue: the termination is seen first.
    SDL_Event yes{};
    yes.type = SDL_KEYUP;
    yes.key.keysym.sym = SDLK_y;
    SDL_PushEvent(&yes);
    EXPECT_FALSE(dialogs.question("Exit Game?"));
    ASSERT_EQ(log.events().size(), 1u);
    EXPECT_EQ(log.events()[0]["answer"], "no");
    Font::forgetRenderer(sdl);
    assets.closeFonts();
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
}

}  // namespace
}  // namespace ts::test
