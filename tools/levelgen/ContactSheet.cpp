/*
 * Draws built levels into pictures with cairo and tiles them. contactCell paints a label and one
 * or both copies of a level on a new surface, adds a numbered ring at each spot when both copies
 * are shown, and reads the surface back as an Image. contactSheet then copies such cells pixel by
 * pixel into a grid sized by the first cell, so the cells should share one scale and one topOnly
 * setting.
 */
#include "tools/levelgen/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "tools/levelgen/ObjectCatalog.h"

namespace ts::levelgen {

namespace {
constexpr int kLabel = 18, kGap = 6, kPad = 6;

// The caller must destroy the surface. Rows are copied one at a time because cairo's stride may be
// wider than width * 4 bytes; the flush before and mark_dirty after are what cairo asks for around
// direct writes.
cairo_surface_t* toSurface(const Image& img) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, img.width(), img.height());
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < img.height(); ++y)
    std::memcpy(data + static_cast<size_t>(y) * stride, img.pixels().data() + static_cast<size_t>(y) * img.width(),
                static_cast<size_t>(img.width()) * 4);
  cairo_surface_mark_dirty(s);
  return s;
}

void paintImage(cairo_t* cr, const Image& img, double x, double y, double scale) {
  cairo_surface_t* s = toSurface(img);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, s, 0, 0);
  // The filter belongs to the current source pattern, so it has to be set after the source
  // surface.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

void ring(cairo_t* cr, double x, double y, double r, int number) {
  // cairo_show_text leaves a current point behind, and without a new path the arc would be joined
  // to it by a line.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_set_line_width(cr, 3.2);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 1, 0.86, 0.1);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  const std::string n = std::to_string(number);
  cairo_set_font_size(cr, std::max(8.0, r * 0.7));
  cairo_move_to(cr, x + r * 0.72, y - r * 0.72);
  cairo_text_path(cr, n.c_str());
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 1, 0.86, 0.1);
  cairo_fill(cr);
}
}  // namespace

Image contactCell(const BuiltLevel& level, double scale, bool topOnly) {
  const int cw = static_cast<int>(std::lround(kCopyWidth * scale)),
            ch = static_cast<int>(std::lround(kCopyHeight * scale));
  const int w = kPad * 2 + cw * (topOnly ? 1 : 2) + (topOnly ? 0 : kGap), h = kPad * 2 + kLabel + ch;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 12);
  std::string label = "Level " + std::to_string(level.level) + "  \xC2\xB7  " + level.theme;
  if (!topOnly) {
    label += "  \xC2\xB7 ";
    for (const auto& d : level.differences)
      label += std::string(" ") + editName(d.edit) + " " + kindInfo(d.kind).name + ";";
    // Drops the last semicolon, or with no differences the space after the dot, so no UTF-8
    // character is cut.
    label.pop_back();
  }
  cairo_set_source_rgb(cr, 0.92, 0.93, 0.95);
  cairo_move_to(cr, kPad, kPad + 12);
  cairo_show_text(cr, label.c_str());
  const double y = kPad + kLabel, x2 = kPad + cw + kGap;
  paintImage(cr, level.topImage, kPad, y, scale);
  if (!topOnly) paintImage(cr, level.bottomImage, x2, y, scale);
  for (int d = 0; d < kDifferences && !topOnly; ++d) {
    const SpotPair& s = level.spots[d];
    for (double x0 : {double(kPad), x2}) {
      // Each copy shows where its own spot is.
      const bool bottom = x0 != kPad;
      const double sx = bottom ? s.bottomX : s.topX, sy = bottom ? s.bottomCopyY() : s.topCopyY();
      ring(cr, x0 + sx * scale, y + sy * scale, kTapRadius * scale, d + 1);
    }
  }
  cairo_destroy(cr);
  Image img = Image::fromSurface(surface);
  cairo_surface_destroy(surface);
  return img;
}

Image contactSheet(const std::vector<Image>& cells, int columns) {
  if (cells.empty()) return Image(1, 1);
  columns = std::max(1, std::min(columns, static_cast<int>(cells.size())));
  // Rounds up: 10 cells in 4 columns give (10 + 3) / 4 = 3 rows, the last holding 2.
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  const int cw = cells.front().width(), ch = cells.front().height();
  Image sheet(cw * columns, ch * rows);
  for (size_t i = 0; i < cells.size(); ++i) {
    const int ox = static_cast<int>(i % columns) * cw, oy = static_cast<int>(i / columns) * ch;
    // A cell larger than the first is cropped, so it cannot run into its neighbour.
    for (int y = 0; y < std::min(ch, cells[i].height()); ++y)
      for (int x = 0; x < std::min(cw, cells[i].width()); ++x) sheet.set(ox + x, oy + y, cells[i].at(x, y));
  }
  return sheet;
}

}  // namespace ts::levelgen
