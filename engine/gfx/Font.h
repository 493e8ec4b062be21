// Text in a TrueType face at a pixel size, with fallback faces for the glyphs
// the main face lacks (so one font can show all nine languages).
//
// Layout rules, shared by drawing and measuring: "#" breaks the line (so does
// "\n"); with a wrap width, lines break between words, and between characters
// in runs of CJK text; a word that does not fit moves to the next line whole. A word
// alone wider than the width is cut after its last "/", ".", "-" or "_" that fits,
// and between characters only when it has no such seam.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

struct SDL_Renderer;

namespace ts {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  Color color = Color::white();
  double alpha = 1;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  double xscale = 1, yscale = 1;
  double wrap = -1;     // wrap width in unscaled pixels; < 0: no wrapping
  double lineSep = -1;  // distance from one line's top to the next; < 0: the font's line height
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class Font {
 public:
  // Returns null when the main face cannot be opened; fallbacks that cannot be
  // opened are skipped.
  static std::unique_ptr<Font> open(const std::string& path, int pixelSize, const std::vector<std::string>& fallbacks);
  ~Font();

  int pixelSize() const;
  int lineHeight() const;

  // The lines `text` is laid out in.
  std::vector<std::string> layout(const std::string& text, double wrap) const;
  // Unscaled size of the laid-out block.
  Vec2 measure(const std::string& text, double wrap = -1, double lineSep = -1) const;

  // Draws with the block's anchor at (x, y): the anchor is the block's left,
  // centre or right edge by halign, and its top, middle or bottom by valign.
  // Line textures are cached (rendered once in white, tinted at draw time).
  void draw(SDL_Renderer* renderer, double x, double y, const std::string& text, const TextStyle& style);

  // Drops the line textures every font holds for `renderer`. Call it before
  // destroying a renderer that fonts have drawn with.
  static void forgetRenderer(SDL_Renderer* renderer);

 private:
  Font();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ts
