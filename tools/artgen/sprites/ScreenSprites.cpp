// Full-screen images: the fade cover, the overlay backdrop, the screen
// grounds, the splash, the game-of-the-day ground, the title banners, the
// statistics panel and the game's icon.
#include "tools/artgen/Icons.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"
#include "tools/artgen/Widgets.h"
#include "tools/artgen/sprites/AppIcon.h"
#include "tools/artgen/sprites/Catalogue.h"
#include "tools/artgen/sprites/Ground.h"
#include "tools/artgen/sprites/Logo.h"
#include "tools/artgen/sprites/Marks.h"
#include "tools/artgen/sprites/Scene.h"

namespace artgen {

namespace {

constexpr int kW = 480, kH = 800;

void splash(cairo_t* cr) {
  ground::paint(cr, kW, kH, ground::start());
  ground::rays(cr, 240, 300, 520, 18, pal::tealLight.withAlpha(0.12));
  // Two copies of one picture, one a little different, and the lens over them.
  scene::Variant other;
  other.sun = false;
  other.redRoof = false;
  cairo_save(cr);
  cairo_translate(cr, 240, 250);
  cairo_rotate(cr, -0.08);
  scene::card(cr, -175, -150, 250, 150);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 240, 250);
  cairo_rotate(cr, 0.07);
  scene::card(cr, -70, 20, 250, 150, other);
  cairo_restore(cr);
  mark::foundRing(cr, 175, 202, 26);
  mark::lens(cr, 330, 210, 150);
  drawLogo(cr, 240, 520, 84, 440);
  // A row of five rings, the five differences of every level: the splash
  // fills them one by one (sSplashDot) while the game loads.
  for (int i = 0; i < 5; ++i) mark::foundRing(cr, 160 + i * 40, 610, 12);
}

// What fills a splash ring: a gold dot with a small gloss.
void splashDot(cairo_t* cr) {
  withShadow(
      cr,
      [](cairo_t* d) {
        cairo_new_path(d);
        shape::circle(d, 12, 12, 7.5);
        shape::setVertical(d, 4.5, 19.5, pal::yellow.lighter(0.3), pal::gold);
        cairo_fill(d);
        cairo_new_path(d);
        shape::circle(d, 10, 9.5, 2.5);
        shape::setColour(d, pal::white.withAlpha(0.7));
        cairo_fill(d);
      },
      Shadow{pal::orangeDark.withAlpha(0.6), 1.5, 0, 0});
}

void statsPanel(cairo_t* cr) {
  widget::panel(cr, 86, 158, 308, 350, 30, pal::tealDark.lighter(0.08), pal::navy);
  // The score: the game writes it centred at y 202.
  widget::insetPlate(cr, 130, 176, 220, 52, 26, 0.5);
  for (double x : {156.0, 324.0})
    withShadow(
        cr, [&](cairo_t* c) { icon::star(c, x, 202, 30, pal::yellow); }, Shadow{pal::ink.withAlpha(0.5), 2, 0, 1.5});
  cairo_new_path(cr);
  for (int i = 0; i < 9; ++i) shape::circle(cr, 176 + i * 16, 256, 2.2);
  shape::setColour(cr, pal::white.withAlpha(0.3));
  cairo_fill(cr);
  // The five rows: levels completed, attempts lost, hints used, differences
  // found, misses. Numbers are right-aligned at x 328.
  struct Row {
    void (*draw)(cairo_t*, double, double, double, const Rgba&);
    ButtonColours badge;
  };
  const Row rows[5] = {{icon::check, buttons::green},
                       {icon::brokenHeart, buttons::coral},
                       {icon::bulb, buttons::gold},
                       {icon::eye, buttons::teal},
                       {icon::cross, buttons::purple}};
  for (int i = 0; i < 5; ++i) {
    const double y = 308 + i * 40;
    widget::insetPlate(cr, 136, y - 17, 208, 34, 17, 0.4);
    widget::roundButton(cr, 156, y + 1, 15, rows[i].badge);
    widget::lifted(cr, [&](cairo_t* c) { rows[i].draw(c, 156, y - 0.5, 20, pal::white); });
  }
}

}  // namespace

void drawAppIcon(cairo_t* cr, IconShape form) {
  cairo_new_path(cr);
  if (form == IconShape::Rounded) {
    shape::roundedRect(cr, 0, 0, kAppIconSize, kAppIconSize, 56);
    cairo_clip(cr);
  }
  ground::Style st = ground::start();
  st.bokeh = 8;
  st.vignette = 0.3;
  ground::paint(cr, kAppIconSize, kAppIconSize, st);
  cairo_save(cr);
  if (form == IconShape::FullBleed) {
    // A launcher may cut the icon to any shape inside the middle 80 %: the
    // two cards and the lens are drawn within it.
    cairo_translate(cr, 128, 128);
    cairo_scale(cr, 0.74, 0.74);
    cairo_translate(cr, -128, -128);
  }
  cairo_save(cr);
  cairo_translate(cr, 128, 128);
  cairo_rotate(cr, -0.1);
  scene::card(cr, -100, -92, 150, 90);
  cairo_restore(cr);
  scene::Variant other;
  other.sun = false;
  cairo_save(cr);
  cairo_translate(cr, 128, 128);
  cairo_rotate(cr, 0.08);
  scene::card(cr, -46, 8, 150, 90, other);
  cairo_restore(cr);
  mark::lens(cr, 168, 128, 118);
  cairo_restore(cr);
}

void addScreenSprites(std::vector<SpriteDef>& out) {
  out.push_back(topLeft(
      "sCover", kW, kH, 1,
      [](cairo_t* cr, int) {
        shape::setColour(cr, pal::navyDeep);
        cairo_paint(cr);
      },
      true));
  out.push_back(topLeft("sBackdrop", kW, kH, 1, [](cairo_t* cr, int) {
    shape::setColour(cr, pal::ink.withAlpha(0.62));
    cairo_paint(cr);
  }));
  out.push_back(topLeft(
      "sBgStart", kW, kH, 1, [](cairo_t* cr, int) { ground::paint(cr, kW, kH, ground::start()); }, true));
  out.push_back(topLeft(
      "sBgMenu", kW, kH, 1, [](cairo_t* cr, int) { ground::paint(cr, kW, kH, ground::menu()); }, true));
  out.push_back(topLeft(
      "sBgPlay", kW, kH, 1,
      [](cairo_t* cr, int) {
        ground::paint(cr, kW, kH, ground::play());
        // The HUD strip under the two pictures.
        cairo_rectangle(cr, 0, 608, kW, kH - 608);
        shape::setVertical(cr, 608, kH, hex(0x1A3A66), hex(0x0E2242));
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 608, kW, 2);
        shape::setColour(cr, pal::tealLight.withAlpha(0.6));
        cairo_fill(cr);
      },
      true));
  out.push_back(topLeft(
      "sFondo", kW, kH, 1,
      [](cairo_t* cr, int) {
        ground::paint(cr, kW, kH, ground::promo());
        ground::rays(cr, 240, 360, 600, 16, pal::yellow.withAlpha(0.1));
      },
      true));
  out.push_back(topLeft(
      "sSplash", kW, kH, 1, [](cairo_t* cr, int) { splash(cr); }, true));
  out.push_back(centred("sSplashDot", 24, 24, 1, [](cairo_t* cr, int) { splashDot(cr); }));
  out.push_back(topLeft("sCartel", kW, 150, 4, [](cairo_t* cr, int k) {
    if (k == 0) {
      drawLogo(cr, 240, 78, 76, 440);
      return;
    }
    const char* labels[3] = {"Options", "Levels", "Statistics"};
    void (*icons[3])(cairo_t*, double, double, double) = {
        [](cairo_t* c, double x, double y, double s) { icon::gear(c, x, y, s, pal::white); },
        [](cairo_t* c, double x, double y, double s) { icon::grid(c, x, y, s, pal::white); },
        [](cairo_t* c, double x, double y, double s) { icon::chart(c, x, y, s, pal::white); }};
    drawRibbon(cr, 240, 72, 330, 70, labels[k - 1], icons[k - 1]);
  }));
  out.push_back(topLeft("sStatsPanel", kW, kH, 1, [](cairo_t* cr, int) { statsPanel(cr); }));
  out.push_back(
      topLeft("sIcon", kAppIconSize, kAppIconSize, 1, [](cairo_t* cr, int) { drawAppIcon(cr, IconShape::Rounded); }));
}

}  // namespace artgen
