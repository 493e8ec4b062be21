/*
 * Builds painters for the indoor backdrops: walls, two kinds of floor, a window and a garland, all
 * on a canvas 480 wide. Nothing is drawn when they are built; each returned closure holds copies
 * of its arguments and can outlive the caller. Randomness restarts from a stored or derived seed
 * on each call, so repainting gives the same picture. Both floors reach down to 296 and carry a
 * skirting board that laps 6 over the wall, so a floor has to be painted after its wall.
 */
#include "tools/levelgen/themes/Rooms.h"

#include <cmath>
#include <vector>

#include "tools/levelgen/Painter.h"
#include "tools/levelgen/Texture.h"

namespace ts::levelgen::themes {

using namespace paint;

// Lays an opaque gradient and a mottle, then the pattern on top. No clip is set, and some patterns
// run past y1, so whatever lies below the wall must be painted later.
Painter wall(double y0, double y1, Rgb c, Rgb ink, WallPattern pattern, uint64_t seed) {
  return [=](cairo_t* cr, const Light&) {
    cairo_rectangle(cr, 0, y0, 480, y1 - y0);
    fillLinear(cr, lighten(c, 0.06), darken(c, 0.08), 0, y0, 0, y1);
    Rng r(seed);
    // Plaster is never quite even; a papered wall a little less so.
    texture::mottle(cr, 0, y0, 480, y1, c, pattern == WallPattern::Plain ? 14 : 8,
                    pattern == WallPattern::Plain ? 0.09 : 0.05, r.next());
    switch (pattern) {
      case WallPattern::Plain: break;
      case WallPattern::Stripes:
        for (double x = r.uniform(0, 20); x < 480; x += 24) {
          cairo_rectangle(cr, x, y0, 9, y1 - y0);
          fill(cr, ink, 0.16);
        }
        break;
      case WallPattern::Dots:
        // Every other row shifts by 11, half the spacing. The row number comes from y, and the
        // starting offset of 10 keeps the quotient well between whole numbers (0.45, 1.45), so
        // rounding cannot flip a row.
        for (double y = y0 + 10; y < y1; y += 22)
          for (double x = (static_cast<int>((y - y0) / 22) % 2) * 11 + 6; x < 480; x += 22) {
            circle(cr, x, y, 2.2);
            fill(cr, ink, 0.22);
          }
        break;
      case WallPattern::Tiles:
        // Glazed tiles, each a touch apart in tone, with a glint on its upper edge.
        for (double y = y0; y < y1; y += 20)
          for (double x = (static_cast<int>((y - y0) / 20) % 2) * 10 - 20; x < 480; x += 20) {
            // The last row is cut at y1: with 10 left, the tile is 9 high. The max stops a height
            // from going negative when less than 1 is left.
            cairo_rectangle(cr, x + 1, y + 1, 18, std::max(0.0, std::min(18.0, y1 - y - 1)));
            fill(cr, r.chance(0.5) ? lighten(c, 0.5) : darken(c, 0.5), r.uniform(0.02, 0.07));
            line(cr, x + 3, y + 2.2, x + 12, y + 2.2, 0.8, lighten(c, 0.6), 0.35);
          }
        // Joints come in passes of their own after all the tiles, so no tile paints over a line.
        for (double y = y0; y < y1; y += 20) line(cr, 0, y, 480, y, 1, ink, 0.35);
        for (double y = y0; y < y1; y += 20)
          for (double x = (static_cast<int>((y - y0) / 20) % 2) * 10; x < 480; x += 20)
            line(cr, x, y, x, y + 20, 1, ink, 0.35);
        break;
      case WallPattern::Subway:
      case WallPattern::Mosaic: {
        const double tw = pattern == WallPattern::Subway ? 24 : 10, th = pattern == WallPattern::Subway ? 11 : 10;
        // Counted rather than worked out from y, as the height of 11 or 10 varies with the
        // pattern. Odd subway rows start at -12, half a tile to the left, which gives the brick
        // bond.
        int row = 0;
        for (double y = y0; y < y1; y += th, ++row)
          for (double x = (pattern == WallPattern::Subway && row % 2 ? -tw / 2 : 0); x < 480; x += tw) {
            // The joint allowance of 1.6 comes off after the cut at y1: with 4 left the tile is
            // 2.4 high, with 1 left it is 0.
            cairo_rectangle(cr, x + 0.8, y + 0.8, tw - 1.6, std::max(0.0, std::min(th, y1 - y) - 1.6));
            fill(cr, r.chance(0.5) ? lighten(c, 0.5) : darken(c, 0.5), r.uniform(0.02, 0.09));
          }
        for (double y = y0; y < y1; y += th) line(cr, 0, y, 480, y, 0.9, ink, 0.35);
        // Back to 0 so that the joints get the same row shifts as the tiles above.
        row = 0;
        for (double y = y0; y < y1; y += th, ++row)
          for (double x = (pattern == WallPattern::Subway && row % 2 ? -tw / 2 : 0); x < 480; x += tw)
            line(cr, x, y, x, std::min(y1, y + th), 0.9, ink, 0.35);
        break;
      }
      case WallPattern::Beadboard:
        for (double x = r.uniform(0, 10); x < 480; x += 10) {
          line(cr, x, y0, x, y1, 0.9, ink, 0.3);
          // A light line just right of each dark one makes the groove look cut in.
          line(cr, x + 1.2, y0, x + 1.2, y1, 0.7, lighten(c, 0.3), 0.4);
        }
        break;
      case WallPattern::Diamonds:
        // Runs a row beyond y1 so that the wall ends in cut diamonds, not a bare strip. They can
        // reach 25 below it, for the floor to cover.
        for (double y = y0; y < y1 + 18; y += 18)
          for (double x = (static_cast<int>((y - y0) / 18) % 2) * 14; x < 490; x += 28) {
            polygon(cr, {x, y - 7, x + 5, y, x, y + 7, x - 5, y});
            fill(cr, ink, 0.14);
          }
        break;
      case WallPattern::Stars:
        // The count is fixed, so a lower wall gets its stars closer together.
        for (int i = 0; i < 46; ++i) {
          paint::star(cr, r.uniform(0, 480), r.uniform(y0, y1), 4, 1.8, 5, r.uniform(0, 1));
          fill(cr, ink, 0.25);
        }
        break;
    }
  };
}

Painter floorBoards(double y, Rgb wood, Rgb rug, bool withRug, bool oblong) {
  return [=](cairo_t* cr, const Light& light) {
    cairo_rectangle(cr, 0, y, 480, 296 - y);
    fillLinear(cr, lighten(wood, 0.08), darken(wood, 0.12), 0, y, 0, 296);
    // The seed is derived from the floor's height and colour, so equal floors get equal boards
    // without a seed argument.
    texture::boards(cr, 0, y, 480, 296, wood, 8, 0.12, texture::seedOf(y, 1, wood));
    cairo_rectangle(cr, 0, y - 6, 480, 7);
    fillLinear(cr, {0.97, 0.96, 0.94}, {0.82, 0.8, 0.78}, 0, y - 6, 0, y + 1);
    // The skirting's shadow on the floor, at half the light's strength.
    cairo_rectangle(cr, 0, y + 1, 480, 5);
    fill(cr, light.shadowColor, light.shadow * 0.5);
    if (withRug && oblong) {
      // Seen from the front: the far edge shorter than the near one.
      const double top = y + (296 - y) * 0.3, bottom = y + (296 - y) * 0.94;
      // With y at 250 the rug runs from 263.8 to 293.2; its far edge is 340 wide and its near edge
      // 400.
      polygon(cr, {70, top, 410, top, 440, bottom, 40, bottom});
      fill(cr, darken(rug, 0.18));
      polygon(cr, {80, top + 3, 400, top + 3, 427, bottom - 3, 53, bottom - 3});
      fillLinear(cr, lighten(rug, 0.12), rug, 0, top, 0, bottom);
      polygon(cr, {104, top + 8, 376, top + 8, 398, bottom - 8, 82, bottom - 8});
      stroke(cr, lighten(rug, 0.35), 2, 0.6);
      for (double x = 44; x < 438; x += 6) line(cr, x, bottom, x - 1, bottom + 3, 0.8, lighten(rug, 0.4), 0.7);
    } else if (withRug) {
      // Centre and half height add up to 0.98 of the floor's depth, so the oval ends just above
      // 296 whatever y is.
      ellipse(cr, 240, y + (296 - y) * 0.62, 200, (296 - y) * 0.36);
      fill(cr, darken(rug, 0.15));
      ellipse(cr, 240, y + (296 - y) * 0.62, 188, (296 - y) * 0.3);
      fillLinear(cr, lighten(rug, 0.12), rug, 0, y, 0, 296);
      // Clears any current point, from which cairo would otherwise draw a line to the first ring.
      cairo_new_path(cr);
      for (int k = 1; k < 3; ++k) {
        ellipse(cr, 240, y + (296 - y) * 0.62, 188 - k * 40, (296 - y) * (0.3 - k * 0.06));
        stroke(cr, lighten(rug, 0.35), 2, 0.6);
      }
    }
  };
}

Painter floorTiles(double y, Rgb a, Rgb b, bool chequered) {
  return [=](cairo_t* cr, const Light& light) {
    // The tiles overshoot the floor on the sides and at the bottom, and this clip trims them. It
    // must be undone before the skirting, which lies above y.
    cairo_save(cr);
    cairo_rectangle(cr, 0, y, 480, 296 - y);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, y, 480, 296 - y);
    fillLinear(cr, lighten(a, 0.06), darken(a, 0.1), 0, y, 0, 296);
    // Rows deepen towards the viewer; the joints between columns run to a
    // point far above the floor.
    const double vy = y - 320, depth = 296 - vy;
    // Columns are measured at the bottom edge, where the factor is 1, and drawn towards x 240
    // further up. With y at 250 the factor there is 320 / 366, so x 0 moves to about 30.
    auto at = [&](double xb, double yy) { return 240 + (xb - 240) * (yy - vy) / depth; };
    const double tile = 34;
    std::vector<double> rows = {y};
    // Each row is 1.35 times as deep as the one behind: from 250 the edges fall at 255, 261.8,
    // 270.9, 283.2 and 299.8. The last passes 296, so no strip stays empty.
    for (double h = 5; rows.back() < 296; h *= 1.35) rows.push_back(rows.back() + h);
    for (size_t i = 0; i + 1 < rows.size(); ++i)
      for (int k = -12; k < 26; ++k) {
        // k starts below zero, where % 2 gives -1, hence the test against 0 and not 1. Without
        // chequering every tile is skipped and colour a shows between the joints.
        if (((k + static_cast<int>(i)) % 2 != 0) || !chequered) continue;
        const double xb0 = k * tile, xb1 = xb0 + tile, ya = rows[i], yb = rows[i + 1];
        polygon(cr, {at(xb0, ya), ya, at(xb1, ya), ya, at(xb1, yb), yb, at(xb0, yb), yb});
        fill(cr, b);
      }
    const Rgb joint = darken(mix(a, b, 0.5), 0.3);
    for (double yy : rows) line(cr, 0, yy, 480, yy, 0.7, joint, 0.4);
    // One line more than there are columns, to close the last one.
    for (int k = -12; k < 27; ++k) line(cr, at(k * tile, y), y, at(k * tile, 296), 296, 0.7, joint, 0.4);
    cairo_restore(cr);
    cairo_rectangle(cr, 0, y - 6, 480, 7);
    fillLinear(cr, {0.97, 0.96, 0.94}, {0.82, 0.8, 0.78}, 0, y - 6, 0, y + 1);
    cairo_rectangle(cr, 0, y + 1, 480, 5);
    fill(cr, light.shadowColor, light.shadow * 0.5);
  };
}

Painter roomWindow(double x, double y, double w, double h, Rgb sky, Rgb curtain, bool night) {
  return [=](cairo_t* cr, const Light&) {
    roundRect(cr, x - 5, y - 5, w + 10, h + 10, 2);
    fillLinear(cr, {0.98, 0.97, 0.95}, {0.8, 0.78, 0.76}, x, y, x + w, y + h);
    cairo_rectangle(cr, x, y, w, h);
    // At night the sky argument is not used; fixed dark blues replace it.
    fillLinear(cr, night ? hex(0x1B2550) : lighten(sky, 0.1), night ? hex(0x3A4A85) : lighten(sky, 0.55), 0, y, 0,
               y + h);
    polygon(cr, {x, y + h, x, y + h * 0.72, x + w * 0.3, y + h * 0.6, x + w * 0.65, y + h * 0.7, x + w, y + h * 0.58,
                 x + w, y + h});
    fill(cr, night ? hex(0x22304A) : hex(0x8CC07A), 0.9);
    line(cr, x + w / 2, y, x + w / 2, y + h, 3, {0.95, 0.94, 0.92});
    line(cr, x, y + h / 2, x + w, y + h / 2, 3, {0.95, 0.94, 0.92});
    for (int s = 0; s < 2; ++s) {
      // Each curtain laps about 10 over its side of the glass and hangs 12 below it.
      const double cx = s == 0 ? x - 12 : x + w - 8;
      cairo_new_path(cr);
      cairo_move_to(cr, cx, y - 10);
      cairo_line_to(cr, cx + 20, y - 10);
      cairo_curve_to(cr, cx + 14, y + h * 0.4, cx + 18, y + h * 0.8, cx + 22, y + h + 12);
      cairo_line_to(cr, cx - 2, y + h + 12);
      cairo_close_path(cr);
      fillLinear(cr, lighten(curtain, 0.15), darken(curtain, 0.2), cx, 0, cx + 22, 0);
    }
    // Drawn last to hide the curtains' top edge. It reaches 16 beyond the glass on both sides, the
    // same margin the shelf code keeps free.
    roundRect(cr, x - 16, y - 14, w + 32, 5, 2);
    fill(cr, {0.45, 0.32, 0.22});
  };
}

Painter bunting(uint64_t seed, double y, const std::vector<Rgb>& colours) {
  return [=](cairo_t* cr, const Light&) {
    Rng r(seed);
    cairo_new_path(cr);
    cairo_move_to(cr, -10, y);
    // Control points 22 down make the string sag three quarters of that, 16.5, at x 240.
    cairo_curve_to(cr, 120, y + 22, 360, y + 22, 490, y);
    stroke(cr, {0.4, 0.32, 0.25}, 1);
    for (double x = 6; x < 480; x += 26) {
      // A parabola stands in for the curve, scaled by 0.82: the middle flag starts at y + 13.5, a
      // little above the string, so it overlaps it.
      const double t = x / 480, yy = y + 16.5 * 4 * t * (1 - t) * 0.82;
      polygon(cr, {x - 8, yy, x + 8, yy, x, yy + 14});
      // colours must not be empty, or there is no valid index to draw.
      fill(cr, colours[static_cast<size_t>(r.range(0, static_cast<int>(colours.size()) - 1))]);
    }
  };
}

}  // namespace ts::levelgen::themes
