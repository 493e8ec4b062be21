// Headless runs: no window, no sound device. Frames run as fast as they can and
// never look at the wall clock; SDL's software renderer draws the last frame
// into an off-screen 480 x 800 image only when a screenshot asks for it.
#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/Runtime.h"
#include "engine/gfx/Renderer.h"
#include "platform/common/GameEntry.h"
#include "platform/common/Host.h"
#include "platform/common/Termination.h"
#include "platform/headless/Automation.h"
#include "platform/headless/HeadlessBackend.h"

namespace ts {

int runHeadless(const Options& options, const RegisterGame& registerGame) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  int code = 0;
  {
    Host host(options, Audio::Output::Silent, headlessBackend());
    auto dialogs = std::make_unique<ScriptedDialogs>(&host.log);
    ScriptedDialogs& scripted = *dialogs;
    host.setDialogs(std::move(dialogs));
    host.device->setDisplaySize(kScreenW, kScreenH);

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!sdl) {
      std::fprintf(stderr, "software renderer: %s\n", SDL_GetError());
      return 1;
    }
    {
      Runtime rt(host.services());
      registerGame(rt);
      Renderer renderer(sdl, host.assets);
      Automation automation(rt, host, scripted, [&](const std::filesystem::path& file) {
        renderer.render(rt.drawList(), rt.views(), rt.room().width, rt.room().height, rt.room().background);
        return renderer.saveScreen(file);
      });
      catchTermination();
      rt.start();
      if (options.script == "-") {
        code = automation.run(std::cin);
      } else if (!options.script.empty()) {
        std::ifstream in(options.script);
        if (!in) {
          std::fprintf(stderr, "cannot read script %s\n", options.script.c_str());
          code = 2;
        } else {
          code = automation.run(in);
        }
      }
      if (code == 0 && options.frames > 0 && !automation.frames(options.frames) && automation.failed()) code = 2;
      if (code == 0 && scripted.failed()) code = 2;
      rt.shutdown();  // what a quit, the end of the script or SIGTERM leaves unsaved
      if (!options.stateFile.empty() && !automation.writeState(options.stateFile)) {
        std::fprintf(stderr, "cannot write %s\n", options.stateFile.c_str());
        code = code ? code : 2;
      }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
  }
  SDL_Quit();
  return code;
}

}  // namespace ts
