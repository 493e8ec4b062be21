// The contact sheet of the UI art for the README: four screens put together
// from the sprites, then the controls and marks one by one.
#include <cairo.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "tools/artgen/Pack.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"
#include "tools/artgen/sprites/Catalogue.h"
#include "tools/artgen/sprites/Scene.h"

namespace artgen {

namespace {

// Looks up sprites by name and draws single frames of them, keeping each rendered strip for later
// calls.
class Sprites {
 public:
  Sprites() {
    // The key is copied before the definition is moved from, and the first of two definitions with
    // the same name wins.
    for (auto& d : allSprites()) defs_.emplace(d.name, std::move(d));
  }
  // Draws frame `k` of sprite `name` with its origin at (x, y), scaled by s.
  void place(cairo_t* cr, const std::string& name, int k, double x, double y, double s = 1) {
    // An unknown name throws std::out_of_range here, before an empty strip entry is made for it.
    const SpriteDef& d = defs_.at(name);
    auto& strip = strips_[name];
    // The first use renders the whole strip with every frame; later calls reuse it.
    if (!strip) strip = renderStrip(d);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    // Applied in scaled units, so the sprite's origin lands on (x, y): a 100 by 40 frame with a
    // centred origin at scale 0.5 starts at (x - 25, y - 10).
    cairo_translate(cr, -d.xorig, -d.yorig);
    // The clip to one frame keeps its neighbours in the strip from showing.
    cairo_rectangle(cr, 0, 0, d.width, d.height);
    cairo_clip(cr);
    // Slides the strip left until frame k sits at the origin; with 100-wide frames, frame 2 needs
    // an offset of -200.
    cairo_set_source_surface(cr, strip->surface(), -k * d.width, 0);
    // The filter belongs to the pattern that cairo_set_source_surface has just made, so it has to
    // be set after that call.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  const SpriteDef& def(const std::string& name) const { return defs_.at(name); }

 private:
  std::map<std::string, SpriteDef> defs_;
  std::map<std::string, std::unique_ptr<Canvas>> strips_;
};

void number(cairo_t* cr, const std::string& s, double x, double y, double size) {
  text::draw(cr, s, x, y, TextLook{size, Weight::Bold, pal::white, pal::ink, 1.5, {}});
}

// Positions are in the 480 by 800 units of a full screen; writeSheet scales them down. The ground
// goes first because later sprites paint over it.
void startScreen(cairo_t* cr, Sprites& sp) {
  sp.place(cr, "sBgStart", 0, 0, 0);
  sp.place(cr, "sCartel", 0, 0, 40);
  sp.place(cr, "sPlay9", 0, 240, 330);
  sp.place(cr, "sBtnLevels", 0, 120, 470);
  sp.place(cr, "sBtnOptions", 0, 200, 470);
  sp.place(cr, "sBtnStats", 0, 280, 470);
  sp.place(cr, "sBtnMore", 0, 360, 470);
  sp.place(cr, "sBack", 1, 46, 740);
  sp.place(cr, "sInfo", 0, 434, 740);
}

// Draws a level in progress, or, with `results`, the same level under the results panel.
void playScreen(cairo_t* cr, Sprites& sp, bool results) {
  sp.place(cr, "sBgPlay", 0, 0, 0);
  scene::Variant lower;
  lower.sun = false;
  lower.redRoof = false;
  scene::draw(cr, 0, 8, 480, 296);
  scene::draw(cr, 0, 312, 480, 296, lower);
  sp.place(cr, "sBar", 0, 0, 304);
  // Scene coordinates run over 300 by 180 and each picture is 480 by 296, so scene point (150, 90)
  // lands at (240, 148) below the picture's top.
  const double kx = 480.0 / 300, ky = 296.0 / 180;
  // The same spot is marked in both pictures, whose tops are 304 apart.
  for (double top : {8.0, 312.0}) sp.place(cr, "sFound", 0, scene::kSun.x * kx, top + scene::kSun.y * ky);
  sp.place(cr, "sMiss", 0, 330, 560);
  sp.place(cr, "sHud", 0, 70, 660);
  number(cr, "1760", 71, 660, 18);
  sp.place(cr, "sHud", 2, 190, 660);
  number(cr, "1/5", 190, 645, 22);
  for (int i = 0; i < 3; ++i) sp.place(cr, "sLife", 0, 175 + i * 15, 675, 0.55);
  sp.place(cr, "sLupa", 0, 290, 660);
  sp.place(cr, "sHud", 4, 370, 660);
  sp.place(cr, "sHud", 3, 440, 660, 0.9);
  if (!results) {
    // The ring goes on the upper picture alone, hence the fixed 8 for its top.
    sp.place(cr, "sRing", 0, scene::kApples.x * kx, 8 + scene::kApples.y * ky);
    return;
  }
  // The backdrop follows the whole level so that it covers it, and the panel and buttons then go
  // on top.
  sp.place(cr, "sBackdrop", 0, 0, 0);
  sp.place(cr, "sResults", 1, 86, 80);
  // The stars the game draws on the panel: one miss, two lit.
  sp.place(cr, "sResultStar", 1, 86 + 104, 80 + 192, 0.76);
  // Star positions are offsets from the panel's corner at (86, 80). The middle star is full size
  // and 6 higher than its neighbours.
  sp.place(cr, "sResultStar", 1, 86 + 154, 80 + 186);
  sp.place(cr, "sResultStar", 0, 86 + 204, 80 + 192, 0.76);
  sp.place(cr, "sNext", 0, 240, 335);
  sp.place(cr, "sLevels", 0, 240, 415);
  sp.place(cr, "sMenu", 0, 240, 495);
}

}  // namespace

// Some screens draw numbers, so text::useFonts has to run first. Returns false when the PNG cannot
// be written.
bool writeSheet(const std::filesystem::path& file, std::string* error) {
  Sprites sp;
  const double screenScale = 0.45, gap = 12;
  // Four screens of 216 and five gaps of 12 make 924.
  const int width = static_cast<int>(4 * 480 * screenScale + 5 * gap);
  // A working height that must hold all the rows; the unused part is cropped at the end, but
  // anything lower is lost.
  const int height = 1010;
  Canvas sheet(width, height, true);
  cairo_t* cr = sheet.cr();
  shape::setVertical(cr, 0, height, hex(0x0A1628), hex(0x12294A));
  cairo_paint(cr);
  // Four screens built from the sprites.
  const std::function<void(cairo_t*)> screens[4] = {
      [&](cairo_t* c) {
        sp.place(c, "sSplash", 0, 0, 0);
        for (int i = 0; i < 3; ++i) sp.place(c, "sSplashDot", 0, 160 + i * 40, 610);  // loading
      },
      [&](cairo_t* c) { startScreen(c, sp); },
      [&](cairo_t* c) { playScreen(c, sp, false); },
      [&](cairo_t* c) { playScreen(c, sp, true); },
  };
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    // Each screen starts 228 after the last, at 12, 240, 468 and 696.
    cairo_translate(cr, gap + i * (480 * screenScale + gap), gap);
    cairo_scale(cr, screenScale, screenScale);
    shape::roundedRect(cr, 0, 0, 480, 800, 24);
    // Clips to the rounded card in screen units; the restore after drawing removes both clip and
    // scale before the next screen.
    cairo_clip(cr);
    screens[i](cr);
    cairo_restore(cr);
  }
  // The controls and marks, in rows.
  struct Item {
    const char* name;
    int frames;  // how many of its frames to show
    double scale;
  };
  // A frame count above the sprite's own would leave blank cells, since nothing lies past the end
  // of the strip.
  const Item items[] = {
      {"sPlay9", 3, 0.7},      {"sPlay2", 3, 0.7},    {"sNext", 1, 0.7},      {"sRetry", 1, 0.7},
      {"sLevels", 1, 0.7},     {"sMenu", 1, 0.7},     {"sRestart", 1, 0.7},   {"sHelp", 1, 0.7},
      {"sGplay", 1, 0.7},      {"sToggle", 3, 0.7},   {"sIndicator", 2, 1},   {"sBtnLevels", 1, 0.7},
      {"sBtnOptions", 1, 0.7}, {"sBtnStats", 1, 0.7}, {"sBtnMore", 1, 0.7},   {"sBack", 2, 0.7},
      {"sArrow", 2, 0.7},      {"sLupa", 2, 0.7},     {"sHud", 5, 0.7},       {"sInfo", 1, 0.7},
      {"sExit", 1, 0.7},       {"sMedal", 2, 0.5},    {"sShowLevel", 1, 0.5}, {"sFound", 1, 0.7},
      {"sMiss", 1, 0.7},       {"sRing", 1, 0.7},     {"sHand", 2, 0.7},      {"sTest", 5, 0.6},
      {"sLife", 1, 1},         {"sCompleted", 1, 1},  {"sLoading", 1, 0.7},   {"sTutoZoom", 1, 0.7},
      {"sResultStar", 2, 0.7}, {"sSplashDot", 1, 1},  {"sIcon", 1, 0.3},
  };
  // The rows begin at y 384, below the 360-high screens and two gaps.
  double x = gap, y = 800 * screenScale + 2 * gap, row = 0;
  for (const Item& it : items) {
    const SpriteDef& d = sp.def(it.name);
    for (int k = 0; k < it.frames; ++k) {
      const double w = d.width * it.scale, h = d.height * it.scale;
      // Wraps before the frame would cross the right margin at 912: a 100-wide frame at x 820
      // moves to the next row, placed below the tallest frame of this one.
      if (x + w > width - gap) {
        x = gap;
        y += row + 6;
        row = 0;
      }
      // Adding the scaled origin cancels the shift in place(), so (x, y) is the frame's top left
      // corner whatever its origin.
      sp.place(cr, it.name, k, x + d.xorig * it.scale, y + d.yorig * it.scale, it.scale);
      x += w + 6;
      row = std::max(row, h);
    }
  }
  // Keep only what was filled.
  const int used = static_cast<int>(y + row + gap);
  // The min keeps the crop within the working sheet when the rows run past it.
  Canvas cropped(width, std::min(height, used), true);
  cairo_set_source_surface(cropped.cr(), sheet.surface(), 0, 0);
  cairo_paint(cropped.cr());
  if (!cropped.writePng(file)) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace artgen
