// Headless runs: no window, no sound device. Frames run as fast as they can and
// never look at the wall clock; SDL's software renderer draws the last frame
// into an off-screen 480 x 800 image only when a screenshot asks for it.
#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "platform/common/GameEntry.h"
#include "platform/common/Termination.h"
#include "platform/headless/HeadlessGame.h"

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
    HeadlessGame game(options, registerGame);
    if (!game.ready()) {
      std::fprintf(stderr, "software renderer: %s\n", SDL_GetError());
      return 1;
    }
    Automation& automation = game.automation();
    catchTermination();
    game.start();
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
    if (code == 0 && game.dialogs().failed()) code = 2;
    game.rt().shutdown();  // what a quit, the end of the script or SIGTERM leaves unsaved
    if (!options.stateFile.empty() && !automation.writeState(options.stateFile)) {
      std::fprintf(stderr, "cannot write %s\n", options.stateFile.c_str());
      code = code ? code : 2;
    }
  }
  SDL_Quit();
  return code;
}

}  // namespace ts
