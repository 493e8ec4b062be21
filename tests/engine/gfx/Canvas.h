// Test helpers for drawing: the fonts the game ships with, opened once per
// suite, and a software-rendered picture to draw into and read back.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Types.h"
#include "engine/gfx/Font.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace ts {

inline constexpr const char* kDejaVuFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kWenQuanYiFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Opens DejaVu Sans at 22 px with the WenQuanYi fallback, as the game does.
class FontTest : public testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  static Font& font() { return *font_; }

 private:
  static Font* font_;
};

class Canvas {
 public:
  struct Pixel {
    int r = 0, g = 0, b = 0;
    friend bool operator==(Pixel, Pixel) = default;
  };
  // The bounding box of the pixels that differ from the background.
  struct Ink {
    int minX = 0, minY = 0, maxX = -1, maxY = -1;
    int count = 0;
    double centreX() const { return (minX + maxX + 1) / 2.0; }
    double centreY() const { return (minY + maxY + 1) / 2.0; }
  };

  explicit Canvas(int w = kScreenW, int h = kScreenH);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  void clear(Color c);
  Pixel at(int x, int y);
  Ink ink(Color background);
  std::vector<Pixel> pixels();

 private:
  Pixel raw(int x, int y) const;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace ts
