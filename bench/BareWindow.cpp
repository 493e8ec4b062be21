// A bare SDL program that does what the desktop build does before its first
// frame: the same window and renderer, cleared and presented once. The start
// benchmark (PlayBench.cpp) times it against the game.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
  SDL_Rect usable{0, 0, 1280, 1000};
  SDL_GetDisplayUsableBounds(0, &usable);
  const double fit = std::min(1.0, std::min((usable.h - 40) / 800.0, usable.w / 480.0));
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(480 * fit),
                                        int(800 * fit), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* sdl =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
  if (!sdl) return 1;
  SDL_SetRenderDrawColor(sdl, 12, 18, 28, 255);
  SDL_RenderClear(sdl);
  SDL_RenderPresent(sdl);
  std::fflush(stdout);
  std::_Exit(0);  // as the game does when timed: gone right after the first frame
}
