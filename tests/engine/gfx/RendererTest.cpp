// The renderer's ways of drawing a frame give the same pixels: straight into
// the screen while nothing is magnified, or through the room canvas; opaque
// pictures copied or blended. And it knows when a frame would change nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "engine/gfx/Assets.h"
#include "engine/gfx/Renderer.h"

namespace ts::test {
namespace {

// Returns a new 40 by 30 surface. The bright stripe covers rows 10 to 14, off the middle, so a
// picture that is shifted or flipped vertically shows up as different pixels.
SDL_Surface* filled(Uint32 format, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, format);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
  SDL_Rect stripe{0, 10, 40, 5};
  SDL_FillRect(s, &stripe, SDL_MapRGBA(s->format, 250, 250, 250, a));
  return s;
}

// Draws with SDL's software renderer into a memory surface, so the tests need neither a window nor
// a GPU.
class RendererTest : public testing::Test {
 protected:
  RendererTest() {
    target = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(target);
    // The three pictures differ in how they may be drawn: a format with no alpha channel, one with
    // an alpha channel that is fully opaque, and one that is see-through at alpha 120.
    opaque = assets.addPicture("sOpaque", filled(SDL_PIXELFORMAT_RGB888, 200, 40, 30, 255));
    solidAlpha = assets.addPicture("sSolidAlpha", filled(SDL_PIXELFORMAT_RGBA32, 30, 160, 60, 255));
    glass = assets.addPicture("sGlass", filled(SDL_PIXELFORMAT_RGBA32, 20, 60, 220, 120));
    renderer = std::make_unique<Renderer>(sdl, assets);
  }
  ~RendererTest() override {
    // Members are destroyed only after this body has run, so without the reset the Renderer would
    // outlive the SDL renderer it was given. The surface goes last because the software renderer
    // draws into it.
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
  }

  // Mixes the inputs on which two drawing paths could round or blend differently: fractional
  // positions, scale 1.5, mirroring by scale -1, rotation, partial alpha, and both filled and
  // outlined rectangles.
  DrawList scene() const {
    DrawList list;
    auto sprite = [&](const Sprite* s, double x, double y, double scale, double angle, double alpha) {
      DrawCmd c;
      c.sprite = s, c.x = x, c.y = y, c.xscale = c.yscale = scale, c.angle = angle, c.alpha = alpha;
      list.add(c);
    };
    sprite(opaque, 10, 20, 1, 0, 1);
    sprite(opaque, 100.5, 200.25, 1.5, 0, 1);
    sprite(opaque, 300, 500, 1, 30, 1);
    sprite(opaque, 20, 700, -1, 0, 1);
    sprite(solidAlpha, 60, 40, 1, 0, 1);
    sprite(solidAlpha, 60, 60, 1, 0, 0.5);
    sprite(glass, 15, 25, 1, 0, 1);
    sprite(glass, 200, 1000, 2, 10, 0.8);
    DrawCmd rect;
    rect.kind = DrawCmd::Kind::Rect;
    rect.x = 5, rect.y = 300, rect.x2 = 400, rect.y2 = 1200, rect.alpha = 0.4, rect.color = {0, 0, 0};
    list.add(rect);
    // Kind and colour carry over from the filled rectangle above; only the fields set here change.
    rect.outline = true, rect.x = 50, rect.y = 50, rect.x2 = 90, rect.y2 = 80, rect.alpha = 1;
    list.add(rect);
    return list;
  }

  // SDL reads from the current render target, so the screen texture is selected first and the
  // default target restored afterwards. The fixed format, with kScreenW * 4 bytes to a row, lets
  // two frames be compared word by word.
  std::vector<Uint32> pixels() {
    std::vector<Uint32> out(size_t(kScreenW) * kScreenH);
    SDL_SetRenderTarget(sdl, renderer->screen());
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kScreenW * 4);
    SDL_SetRenderTarget(sdl, nullptr);
    return out;
  }

  SDL_Surface* target;
  SDL_Renderer* sdl;
  Assets assets;
  const Sprite* opaque;
  const Sprite* solidAlpha;
  const Sprite* glass;
  std::unique_ptr<Renderer> renderer;
};

TEST_F(RendererTest, StraightDrawingMatchesTheCanvasAndItsViews) {
  struct Case {
    const char* name;
    int roomH;
    RectD region, port;
  };
  // Region and port have the same size in each row, so nothing is magnified. The rows vary what
  // could shift the picture: the scroll offset, a region reaching beyond the room, and a port away
  // from the screen's corner.
  const Case cases[] = {
      {"a screen-sized room", kScreenH, {0, 0, kScreenW, kScreenH}, {0, 0, kScreenW, kScreenH}},
      {"a tall room scrolled", 1600, {0, 350, kScreenW, kScreenH}, {0, 0, kScreenW, kScreenH}},
      {"a region past the room's end", 1000, {0, 500, kScreenW, kScreenH}, {0, 0, kScreenW, kScreenH}},
      {"a port moved on the screen", kScreenH, {0, 0, 300, 400}, {90, 200, 300, 400}},
  };
  const DrawList list = scene();
  for (const Case& c : cases) {
    Views straight = defaultViews();
    straight[0].region = c.region, straight[0].port = c.port;
    renderer->render(list, straight, kScreenW, c.roomH, {20, 40, 60});
    const std::vector<Uint32> drawn = pixels();
    // A visible overlay showing the same as view 0 sends the frame through the canvas.
    Views composed = straight;
    // The copy takes view 0's visible flag along. Showing the same region in the same port, it
    // must leave the pixels unchanged.
    composed[1] = straight[0];
    renderer->render(list, composed, kScreenW, c.roomH, {20, 40, 60});
    const std::vector<Uint32> viaCanvas = pixels();
    size_t differ = 0;
    for (size_t i = 0; i < drawn.size(); ++i) differ += drawn[i] != viaCanvas[i];
    EXPECT_EQ(differ, 0u) << c.name;
  }
}

// Into a window the enlarged views are drawn over only the parts of view 0
// they leave: the window shows the same pixels as the composed screen
// texture, and the border around it.
TEST_F(RendererTest, MagnifiedFrameInTheWindowMatchesTheComposedScreen) {
  struct Case {
    const char* name;
    RectD port0;
    std::vector<std::pair<RectD, RectD>> overlays;  // region, port
  };
  // In the first row 240 by 150 is doubled to 480 by 300. The ports cover rows 40 to 339 and 344
  // to 643, which leaves a strip of four rows of view 0 between them. In the last row the port
  // starts at 40.5 and ends at 40.5 + 299.5 = 340, so only its upper edge cuts through a pixel
  // row.
  const Case cases[] = {
      {"the magnifier's two copies across the screen",
       {0, 0, kScreenW, kScreenH},
       {{{40, 60, 240, 150}, {0, 40, 480, 300}}, {{40, 364, 240, 150}, {0, 344, 480, 300}}}},
      {"view 0 moved, black around it", {90, 200, 300, 400}, {{{10, 10, 100, 50}, {0, 0, 480, 240}}}},
      {"an overlay narrower than the screen", {0, 0, kScreenW, kScreenH}, {{{10, 10, 50, 50}, {100, 100, 200, 200}}}},
      {"overlays on half pixels", {0, 0, kScreenW, kScreenH}, {{{40.5, 60, 240, 150}, {0, 40.5, 480, 299.5}}}},
  };
  // The two borders differ in width, so mixing up x and y can't go unnoticed.
  constexpr int kBorderX = 40, kBorderY = 50;
  constexpr Color kBorder{12, 18, 28};
  SDL_Surface* window =
      SDL_CreateRGBSurfaceWithFormat(0, kScreenW + 2 * kBorderX, kScreenH + 2 * kBorderY, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* windowSdl = SDL_CreateSoftwareRenderer(window);
  Renderer inWindow(windowSdl, assets);
  const DrawList list = scene();
  for (const Case& c : cases) {
    Views views = defaultViews();
    // View 0 stays at scale 1, since its region takes the port's size; only the overlays enlarge.
    views[0].region = {0, 0, c.port0.w, c.port0.h}, views[0].port = c.port0;
    for (size_t i = 0; i < c.overlays.size(); ++i) {
      views[i + 1].visible = true;
      views[i + 1].region = c.overlays[i].first, views[i + 1].port = c.overlays[i].second;
    }
    renderer->render(list, views, kScreenW, kScreenH, {20, 40, 60});
    const std::vector<Uint32> composed = pixels();
    inWindow.renderToWindow(list, views, kScreenW, kScreenH, {20, 40, 60}, {kBorderX, kBorderY, kScreenW, kScreenH},
                            kBorder);
    size_t differ = 0, borderWrong = 0;
    const auto* px = static_cast<const Uint32*>(window->pixels);
    const Uint32 border = SDL_MapRGBA(window->format, kBorder.r, kBorder.g, kBorder.b, 255);
    for (int y = 0; y < window->h; ++y)
      for (int x = 0; x < window->w; ++x) {
        // The pitch counts bytes, hence the division by 4 for 32-bit pixels. Alpha is forced to
        // 255 on both sides, so only colour is compared.
        const Uint32 p = px[size_t(y) * (window->pitch / 4) + x] | 0xFF000000u;
        // Window pixel (40, 50) is screen pixel (0, 0). Coordinates outside the screen's range
        // belong to the border and must have its colour.
        const int sx = x - kBorderX, sy = y - kBorderY;
        if (sx < 0 || sy < 0 || sx >= kScreenW || sy >= kScreenH)
          borderWrong += p != border;
        else
          differ += p != (composed[size_t(sy) * kScreenW + sx] | 0xFF000000u);
      }
    EXPECT_EQ(differ, 0u) << c.name;
    EXPECT_EQ(borderWrong, 0u) << c.name;
  }
  SDL_DestroyRenderer(windowSdl);
  SDL_FreeSurface(window);
}

TEST_F(RendererTest, AFrameDiffersOnlyWhenSomethingDrawnChanges) {
  const DrawList list = scene();
  const Views views = defaultViews();
  const Color bg{20, 40, 60};
  // With no earlier frame to compare against, the answer has to be true, or the first frame would
  // be skipped.
  EXPECT_TRUE(renderer->differs(list, views, kScreenW, kScreenH, bg)) << "nothing drawn yet";
  renderer->render(list, views, kScreenW, kScreenH, bg);
  EXPECT_FALSE(renderer->differs(list, views, kScreenW, kScreenH, bg));

  DrawList moved = list;
  // The changed list holds one command more: the first one again, a pixel to the right.
  DrawCmd extra = list.commands()[0];
  extra.x += 1;
  moved.add(extra);
  Views zoomed = views;
  zoomed[1].visible = true;
  // Each of these four calls changes one argument of the frame rendered above: the commands, a
  // view's visibility, the room height, and the background by a single step of blue.
  EXPECT_TRUE(renderer->differs(moved, views, kScreenW, kScreenH, bg));
  EXPECT_TRUE(renderer->differs(list, zoomed, kScreenW, kScreenH, bg));
  EXPECT_TRUE(renderer->differs(list, views, kScreenW, 1600, bg));
  EXPECT_TRUE(renderer->differs(list, views, kScreenW, kScreenH, {20, 40, 61}));
  // The same frame was reported as unchanged above, so the true answer below comes from forgetting
  // alone.
  renderer->forget();
  EXPECT_TRUE(renderer->differs(list, views, kScreenW, kScreenH, bg)) << "something else was shown meanwhile";
}

}  // namespace
}  // namespace ts::test
