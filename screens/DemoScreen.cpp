/*
 * Sets up a demo room of drifting sprites above a panel of text. registerDemoScreen supplies fonts
 * the pack lacks, defines both objects and makes the room the first one. The panel then creates
 * sixty sprites, and each picks its picture from its instance id. A release anywhere flips the
 * panel's zoom flag, which switches view 1 and the hint together.
 */
#include "screens/DemoScreen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Assets.h"
#include "engine/storage/Random.h"
#include "engine/ui/Dialogs.h"

namespace ts {

namespace {

// A soft round badge, for when the pack has no art yet.
SDL_Surface* makeBadge(int size, Color c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  auto* px = static_cast<Uint32*>(s->pixels);
  const double r = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
      // Alpha falls from 1 to 0 over the last pixel before the rim, which smooths the edge; pixels
      // beyond the radius are fully clear.
      const double a = std::clamp(r - d, 0.0, 1.0);
      const double shade = 1.0 - 0.35 * (y / double(size));
      // The pitch is in bytes and may exceed the row's width, so it is divided by 4 to index
      // 32-bit pixels.
      px[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, Uint8(c.r * shade), Uint8(c.g * shade), Uint8(c.b * shade),
                                             Uint8(a * 255));
    }
  return s;
}

const Sprite* demoSprite(Assets& assets, int k) {
  static const char* packNames[] = {"sFound", "sLupa", "sHud", "sLife", "sMedal", "sRing"};
  const char* name = packNames[k % 6];
  if (const Sprite* s = assets.sprite(name)) return s;
  // The made badge is stored under a name of its own, so later sprites with the same k % 6 can
  // find it instead of drawing another.
  const std::string fallback = "@demo" + std::to_string(k % 6);
  if (const Sprite* s = assets.sprite(fallback)) return s;
  static const Color colours[] = {{240, 180, 60}, {80, 200, 220}, {230, 90, 110}, {120, 210, 120}, {170, 120, 230}, {250, 250, 250}};
  return assets.addPicture(fallback, makeBadge(56, colours[k % 6]), 1, 28, 28);
}

class DemoSprite : public Instance {
 public:
  void create() override {
    Random& rnd = *rt().svc().random;
    sprite = demoSprite(*rt().svc().assets, id());
    vx_ = (rnd.real() - 0.5) * 4;
    vy_ = (rnd.real() - 0.5) * 4;
    spin_ = (rnd.real() - 0.5) * 6;
    phase_ = rnd.real() * 6.28;
    depth = -static_cast<int>(rnd.uniform(10));
  }
  void step() override {
    x += vx_;
    y += vy_;
    if (x < 20 || x > kScreenW - 20) vx_ = -vx_;
    if (y < 160 || y > 560) vy_ = -vy_;
    angle += spin_;
    phase_ += 0.05;
    // Scale swings between 0.55 and 1.05 and alpha between 0.5 and 1, in a cycle of about 126
    // frames.
    xscale = yscale = 0.8 + 0.25 * std::sin(phase_);
    alpha = 0.75 + 0.25 * std::cos(phase_);
  }

 private:
  double vx_ = 0, vy_ = 0, spin_ = 0, phase_ = 0;
};

// Title, languages, and the 2x view switched by a tap.
class DemoPanel : public Instance {
 public:
  void create() override {
    // The panel paints the whole screen, so it lies deeper than the sprites.
    depth = 100;
    expose("zoom", zoom_);
    // The remainders scatter the sprites inside the bounce bounds, x from 40 to 439 and y from 180
    // to 539. Number 11 starts at 47, 403.
    for (int i = 0; i < 60; ++i) rt().create("oDemoSprite", 40 + (i * 37) % 400, 180 + (i * 53) % 360);
  }
  void globalRelease() override {
    zoom_ = !zoom_;
    View& v = rt().views()[1];
    v.visible = zoom_;
    // A region of 240 x 98 shown on a port of 480 x 196 gives the factor 2.
    v.region = {0, 604, 240, 98};
    v.port = {0, 604, 480, 196};
    if (rt().svc().audio) rt().svc().audio->play("sound_button");
  }
  void backKey() override {
    if (rt().svc().dialogs->question("Leave the demo?")) rt().endGame();
  }
  void draw() override {
    drawRect(0, 0, kScreenW, kScreenH, {22, 48, 72});
    drawRect(0, 600, kScreenW, kScreenH, {14, 30, 46});
    TextStyle title;
    title.halign = HAlign::Center;
    drawShadowText("font4", 240, 40, "Twinsight", title);
    TextStyle line;
    static const char* hello[] = {"Hello!", "¡Hola!", "Olá!", "Hallo!", "Привет!", "你好！", "Bonjour !", "Ciao!", "こんにちは！"};
    for (int i = 0; i < 9; ++i) {
      line.halign = i % 2 ? HAlign::Right : HAlign::Left;
      drawShadowText("font0", i % 2 ? 460 : 20, 612 + (i / 2) * 36, hello[i], line);
    }
    TextStyle hint;
    hint.halign = HAlign::Center;
    hint.wrap = 440;
    drawShadowText("font0", 240, 118, zoom_ ? "Tap to close the 2x view" : "Tap anywhere: a 2x view of the greetings", hint);
  }

 private:
  int zoom_ = 0;
};

}  // namespace

void registerDemoScreen(Runtime& rt) {
  Assets& assets = *rt.svc().assets;
  // Without a content pack the demo still shows text in the system's fonts.
  const char* dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  const char* wqy = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  // Each font is added only if the pack has none of that name; the second file covers the Chinese
  // and Japanese greetings, which DejaVu lacks.
  if (!assets.font("font0")) assets.addFont("font0", dejavu, 20, {wqy});
  if (!assets.font("font1")) assets.addFont("font1", dejavu, 26, {wqy});
  if (!assets.font("font4")) assets.addFont("font4", dejavu, 56, {wqy});
  rt.defineObject<DemoSprite>("oDemoSprite");
  rt.defineObject<DemoPanel>("oDemoPanel");
  rt.defineRoom({"rDemo", kScreenW, kScreenH, {22, 48, 72}, {{"oDemoPanel", 0, 0}}});
  rt.setFirstRoom("rDemo");
}

}  // namespace ts
