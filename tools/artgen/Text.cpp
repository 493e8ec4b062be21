/*
 * Measures strings and draws them as filled outlines with cairo. useFonts loads three faces into
 * one shared set, and each string is then drawn wholly in one of them, chosen by its characters
 * and weight. Measuring and path building share that choice and the same font settings, so a
 * measured width matches what is drawn.
 */
#include "tools/artgen/Text.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cassert>

namespace artgen::text {

namespace {

// The order must match the paths array in useFonts; kFaceCount stays last because it sizes the
// arrays.
enum FaceId { kRegular, kBold, kCjk, kFaceCount };

struct Faces {
  cairo_font_face_t* face[kFaceCount] = {};
  ~Faces() {
    for (auto* f : face)
      if (f) cairo_font_face_destroy(f);
  }
};

Faces& faces() {
  static Faces f;
  return f;
}

cairo_font_face_t* faceFromFile(const std::string& file) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
  FcPatternAddInteger(pattern, FC_INDEX, 0);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
  FcPatternDestroy(pattern);
  return face;
}

// One CJK character switches the whole string to that face, which has no bold version here; draw()
// thickens it instead.
FaceId pick(const std::string& s, Weight weight) {
  if (needsCjk(s)) return kCjk;
  return weight == Weight::Bold ? kBold : kRegular;
}

void select(cairo_t* cr, FaceId id, double size) {
  cairo_font_face_t* face = faces().face[id];
  assert(face && "text::useFonts must run before drawing text");
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // Without metric hinting, advances are not rounded to whole pixels, so width grows in proportion
  // to size, as fit() assumes.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace

void useFonts(const FontFiles& files) {
  Faces& f = faces();
  const std::string* paths[kFaceCount] = {&files.regular, &files.bold, &files.cjk};
  for (int i = 0; i < kFaceCount; ++i) {
    // A repeated call releases the faces of the earlier one.
    if (f.face[i]) cairo_font_face_destroy(f.face[i]);
    f.face[i] = faceFromFile(*paths[i]);
  }
}

// Decodes UTF-8 and stops at the first character from 0x2E80 up. Cyrillic U+0416 stays below it,
// while U+4E2D and every four-byte character pass.
bool needsCjk(const std::string& utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    unsigned cp = c;
    size_t n = 1;
    if (c >= 0xF0)
      cp = c & 0x07, n = 4;
    else if (c >= 0xE0)
      cp = c & 0x0F, n = 3;
    else if (c >= 0xC0)
      cp = c & 0x1F, n = 2;
    // The bounds check stops a character cut off at the end from reading past the string.
    for (size_t k = 1; k < n && i + k < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    if (cp >= 0x2E80) return true;
    i += n;
  }
  return false;
}

double width(cairo_t* cr, const std::string& s, double size, Weight weight) {
  cairo_save(cr);
  select(cr, pick(s, weight), size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_restore(cr);
  return e.x_advance;
}

double fit(cairo_t* cr, const std::string& s, double maxSize, double maxWidth, Weight weight) {
  const double w = width(cr, s, maxSize, weight);
  // A string 200 wide at size 24 with 150 of room gets size 18.
  return w <= maxWidth ? maxSize : maxSize * maxWidth / w;
}

void addPath(cairo_t* cr, const std::string& s, double x, double yMiddle, double size, Weight weight, Align align) {
  const FaceId id = pick(s, weight);
  cairo_save(cr);
  select(cr, id, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  double middle;  // from the baseline up to the visual middle
  // CJK strings centre on their own ink box. Others use the height of an H, so labels with and
  // without descenders share a baseline.
  if (id == kCjk) {
    middle = -(e.y_bearing + e.height / 2);
  } else {
    cairo_text_extents_t cap;
    cairo_text_extents(cr, "H", &cap);
    middle = -cap.y_bearing / 2;
  }
  double left = x;
  if (align == Align::Centre) left = x - e.x_advance / 2;
  if (align == Align::Right) left = x - e.x_advance;
  cairo_move_to(cr, left, yMiddle + middle);
  cairo_text_path(cr, s.c_str());
  cairo_restore(cr);  // the path survives save/restore
}

void draw(cairo_t* cr, const std::string& s, double x, double yMiddle, const TextLook& look, Align align) {
  const bool fakeBold = look.weight == Weight::Bold && needsCjk(s);
  auto paint = [&](cairo_t* c) {
    cairo_new_path(c);
    addPath(c, s, x, yMiddle, look.size, look.weight, align);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    if (look.outlineWidth > 0) {
      cairo_set_source_rgba(c, look.outline.r, look.outline.g, look.outline.b, look.outline.a);
      // Half of a stroke falls inside the letter and is covered by the fill, so the width is
      // doubled. Fake bold at size 20 adds 1.2, which keeps the full outline visible outside the
      // thickened letter.
      cairo_set_line_width(c, look.outlineWidth * 2 + (fakeBold ? look.size * 0.06 : 0));
      cairo_stroke_preserve(c);
    }
    cairo_set_source_rgba(c, look.fill.r, look.fill.g, look.fill.b, look.fill.a);
    if (fakeBold) {
      cairo_set_line_width(c, look.size * 0.06);
      cairo_stroke_preserve(c);
    }
    cairo_fill(c);
  };
  if (look.shadow)
    withShadow(cr, paint, *look.shadow);
  else
    paint(cr);
}

}  // namespace artgen::text
