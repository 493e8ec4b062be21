/*
 * Draws a square picture for each promoted game and writes the web pages that list them, all under
 * promo/. The games() table drives both halves: writePromo paints each entry's ground and then its
 * motif, and afterwards passes pointers to the entries to feed, which turns them into markup. Each
 * store variant gets three pages, one with every game and two with a single game picked by its
 * position in the table.
 */
#include "tools/artgen/Promo.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Effects.h"
#include "tools/artgen/Shapes.h"
#include "tools/artgen/Text.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;
using namespace shape;

constexpr int kSide = 256;  // the pictures are square, drawn at twice the list's box

struct PromoGame {
  const char* name;
  const char* description;
  const char* file;     // under promo/pictures/
  const char* package;  // the store id
  Rgba top, bottom;     // the picture's ground
  std::function<void(cairo_t*)> motif;
};

// Must run before the motif: it leaves the rounded square set as the clip, so whatever a motif
// draws past the edge is cut off. The fill keeps its path because cairo_clip needs the same
// outline.
void ground(cairo_t* cr, const Rgba& top, const Rgba& bottom) {
  roundedRect(cr, 0, 0, kSide, kSide, 44);
  setVertical(cr, 0, kSide, top, bottom);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  // A soft light from the top left, as on the game's own buttons.
  setRadial(cr, 70, 50, 180, pal::white.withAlpha(0.28), pal::white.withAlpha(0));
  cairo_paint(cr);
}

void tileTide(cairo_t* cr) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // Checkerboard choice: an even r + c gives cream, so the corners and the centre are cream
      // and the other four tiles yellow.
      const Rgba face = (r + c) % 2 ? pal::yellow : pal::cream;
      withShadow(
          cr,
          [&](cairo_t* g) {
            roundedRect(g, 46 + c * 58, 34 + r * 52, 50, 44, 10);
            fillWith(g, face);
          },
          Shadow{});
    }
  for (int k = 0; k < 2; ++k) {
    cairo_move_to(cr, -10, 200 + k * 26);
    // Six humps of 45 pixels carry the wave from x = -10 to 260, past the right edge at 256. With
    // control points 18 above the line, each crest rises 13.5, so the first wave peaks at 186.5,
    // just under the lowest tiles, which end at 182.
    for (int i = 0; i < 6; ++i) cairo_rel_curve_to(cr, 15, -18, 30, -18, 45, 0);
    cairo_line_to(cr, kSide + 10, kSide + 10);
    cairo_line_to(cr, -10, kSide + 10);
    cairo_close_path(cr);
    fillWith(cr, k ? pal::tealDark : pal::tealLight.withAlpha(0.9));
    cairo_new_path(cr);
  }
}

void orbitHop(cairo_t* cr) {
  for (int i = 0; i < 24; ++i) {
    // Multiplying and wrapping scatters the stars without a random source, so the picture comes
    // out the same on each run. For i = 3, x is 291 - 256 = 35 and y is 170; every third star has
    // the larger radius.
    circle(cr, std::fmod(i * 97.0, kSide), std::fmod(i * 53.0 + 11, kSide), i % 3 ? 1.5 : 2.5);
    fillWith(cr, pal::white.withAlpha(0.8));
    cairo_new_path(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 128, 132);
  // Squashes the circle of radius 100 into an ellipse 38 high from its centre. The ring is painted
  // before the planet, which then hides its middle and leaves only the two ends showing.
  cairo_scale(cr, 1, 0.38);
  circle(cr, 0, 0, 100);
  strokeWith(cr, pal::tealLight, 7);
  cairo_restore(cr);
  // cairo_restore does not bring back the earlier path, so the path is cleared separately.
  cairo_new_path(cr);
  withShadow(
      cr,
      [](cairo_t* g) {
        circle(g, 128, 128, 58);
        setRadial(g, 108, 106, 70, pal::orange.lighter(0.3), pal::orangeDark);
        cairo_fill(g);
      },
      Shadow{pal::ink.withAlpha(0.5), 6, 0, 4});
  circle(cr, 214, 100, 16);
  fillWith(cr, pal::cream);
  cairo_new_path(cr);
  circle(cr, 46, 168, 11);
  fillWith(cr, pal::coral);
  cairo_new_path(cr);
}

void berryBloom(cairo_t* cr) {
  const Rgba colours[] = {pal::red, pal::purple, pal::coral, pal::purple, pal::red, pal::coral};
  for (int i = 0; i < 6; ++i) {
    // Berries sit 60 degrees apart; for i = 1 the centre is about (159, 185.7). On a ring of
    // radius 62 neighbouring centres are also 62 apart, so berries of radius 30 leave a gap of 2.
    const double a = i * kPi / 3;
    const double cx = 128 + 62 * std::cos(a), cy = 132 + 62 * std::sin(a);
    withShadow(
        cr,
        [&](cairo_t* g) {
          circle(g, cx, cy, 30);
          setRadial(g, cx - 9, cy - 10, 34, colours[i].lighter(0.45), colours[i]);
          cairo_fill(g);
        },
        Shadow{});
    circle(cr, cx - 10, cy - 11, 7);
    fillWith(cr, pal::white.withAlpha(0.7));
    cairo_new_path(cr);
  }
  star(cr, 128, 132, 34, 16, 5);
  fillWith(cr, pal::yellow);
  cairo_new_path(cr);
}

void wordLantern(cairo_t* cr) {
  withShadow(
      cr,
      [](cairo_t* g) {
        roundedRect(g, 78, 60, 100, 140, 30);
        setVertical(g, 60, 200, pal::yellow, pal::orange);
        cairo_fill(g);
        roundedRect(g, 98, 40, 60, 24, 8);
        fillWith(g, pal::navyDeep);
        cairo_new_path(g);
        roundedRect(g, 90, 196, 76, 20, 8);
        fillWith(g, pal::navyDeep);
        cairo_new_path(g);
      },
      Shadow{});
  // Painted after the lantern's body and before the letter, so the A stays on top.
  shadowOnly(
      cr,
      [](cairo_t* g) {
        circle(g, 128, 130, 40);
        fillWith(g, pal::white);
      },
      Shadow{pal::white.withAlpha(0.8), 14, 0, 0});
  TextLook look;
  look.size = 64;
  look.fill = pal::navyDeep;
  text::draw(cr, "A", 128, 130, look);
}

void pixelPals(cairo_t* cr) {
  // A round friend made of blocks.
  const char* rows[] = {"..XXXX..", ".XXXXXX.", "XXOXXOXX", "XXXXXXXX", "XXMMMMXX", ".XXXXXX.", ".X.XX.X."};
  // The loop bounds match the picture: seven strings of exactly eight characters. Cells step by 23
  // and are 21 wide, which leaves a gap of 2 between blocks.
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 8; ++c) {
      const char k = rows[r][c];
      if (k == '.') continue;
      const Rgba face = k == 'O' ? pal::white : k == 'M' ? pal::coral : pal::green;
      roundedRect(cr, 36 + c * 23, 46 + r * 23, 21, 21, 5);
      fillWith(cr, face);
      cairo_new_path(cr);
    }
}

void twinsight(cairo_t* cr) {
  // The second card lies 60 to the right and 40 down, covering part of the first. The coral ring
  // drawn afterwards falls within the second card's picture.
  for (int k = 0; k < 2; ++k) {
    withShadow(
        cr,
        [k](cairo_t* g) {
          roundedRect(g, 40 + k * 60, 56 + k * 40, 116, 100, 14);
          fillWith(g, pal::cream);
          cairo_new_path(g);
          roundedRect(g, 48 + k * 60, 64 + k * 40, 100, 84, 9);
          setVertical(g, 64 + k * 40, 148 + k * 40, pal::sky, pal::grass);
          cairo_fill(g);
        },
        Shadow{});
  }
  circle(cr, 186, 140, 20);
  strokeWith(cr, pal::coral, 6);
  cairo_new_path(cr);
}

// The list is static because feed receives pointers to its entries. Order matters as well:
// writePromo picks entries 1 and 3 for the single-game pages, so inserting a game earlier in the
// list changes which ones they show.
const std::vector<PromoGame>& games() {
  static const std::vector<PromoGame> list = {
      {"Tile Tide", "Slide every tile home before high tide.", "tiletide.png", "tiletide", pal::teal, pal::navy,
       tileTide},
      {"Orbit Hop", "Hop from moon to moon and collect every star in the sky.", "orbithop.png", "orbithop",
       pal::navyLight, pal::navyDeep, orbitHop},
      {"Twinsight", "Spot the five differences.", "twinsight.png", "game", pal::teal, pal::tealDark, twinsight},
      {"Berry Bloom", "Match three berries, grow a garden.", "berrybloom.png", "berrybloom", pal::grass, pal::greenDark,
       berryBloom},
      {"Word Lantern", "Light the night one word at a time.", "wordlantern.png", "wordlantern", pal::navy,
       pal::navyDeep, wordLantern},
      {"Pixel Pals", "Raise a crowd of tiny pixel friends.", "pixelpals.png", "pixelpals", pal::purple, hex(0x4B2D99),
       pixelPals},
  };
  return list;
}

// The two stores build the address differently: one uses the bare package, the other the prefixed
// id, so "game" becomes com.twinsight.game.
std::string storeLink(const PromoGame& g, bool ios) {
  const std::string id = std::string("com.twinsight.") + g.package;
  return ios ? "https://apps.apple.com/app/" + std::string(g.package)
             : "https://play.google.com/store/apps/details?id=" + id;
}

// A feed document: a small web page around the moreGames element.
std::string feed(const std::vector<const PromoGame*>& entries, bool ios) {
  std::string doc =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>More games</title></head>\n<body>\n<moreGames>\n";
  for (const PromoGame* g : entries) {
    doc += "<game>\n";
    // Names and descriptions are inserted without escaping, so table entries must avoid characters
    // such as & and <.
    doc += "  <gameName>" + std::string(g->name) + "</gameName>\n";
    doc += "  <gameDescription>" + std::string(g->description) + "</gameDescription>\n";
    // The path is relative to the page, which writePromo saves in the folder that holds pictures/.
    doc += "  <gameImage>pictures/" + std::string(g->file) + "</gameImage>\n";
    doc += "  <gameURL>" + storeLink(*g, ios) + "</gameURL>\n";
    doc += "  <gamePrice>Free</gamePrice>\n";
    doc += "</game>\n";
  }
  doc += "</moreGames>\n</body></html>\n";
  return doc;
}

bool writeText(const fs::path& file, const std::string& text, std::string* error) {
  // Binary mode keeps each line ending a single \n on every platform.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (out) return true;
  if (error) *error = "cannot write " + file.string();
  return false;
}

}  // namespace

bool writePromo(const fs::path& packDir, std::string* error) {
  const fs::path folder = packDir / "promo";
  std::error_code ec;
  fs::create_directories(folder / "pictures", ec);
  for (const PromoGame& g : games()) {
    Canvas canvas(kSide, kSide);
    cairo_t* cr = canvas.cr();
    ground(cr, g.top, g.bottom);
    g.motif(cr);
    if (!canvas.writePng(folder / "pictures" / g.file)) {
      if (error) *error = std::string("cannot write promo picture ") + g.file;
      return false;
    }
  }
  const auto& all = games();
  std::vector<const PromoGame*> every;
  for (const PromoGame& g : all) every.push_back(&g);
  for (bool ios : {false, true}) {
    // The prefix keeps both variants in one folder: moregames.html next to imoregames.html.
    const std::string prefix = ios ? "i" : "";
    if (!writeText(folder / (prefix + "moregames.html"), feed(every, ios), error) ||
        !writeText(folder / (prefix + "daygame.html"), feed({&all[1]}, ios), error) ||
        !writeText(folder / (prefix + "daygame2.html"), feed({&all[3]}, ios), error))
      return false;
  }
  return true;
}

}  // namespace artgen
