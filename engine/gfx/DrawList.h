// What one frame draws, recorded by the draw events and rendered afterwards
// by the backend (on the desktop when it differs from the frame shown; in
// headless runs only when a screenshot is taken, so that a frame costs no
// rasterising). Coordinates are room coordinates.
#pragma once
#include <string>
#include <vector>

#include "engine/Types.h"
#include "engine/gfx/Font.h"

namespace ts {

class Sprite;

struct DrawCmd {
  enum class Kind { Sprite, Rect, Text };
  Kind kind = Kind::Sprite;
  const Sprite* sprite = nullptr;  // Sprite
  int frame = 0;
  double x = 0, y = 0;    // Sprite/Text position; Rect first corner
  double x2 = 0, y2 = 0;  // Rect second corner
  double xscale = 1, yscale = 1, angle = 0;
  Color color = Color::white();
  double alpha = 1;
  bool outline = false;  // Rect
  Font* font = nullptr;  // Text
  std::string text;
  TextStyle style;
  friend bool operator==(const DrawCmd&, const DrawCmd&) = default;
};

class DrawList {
 public:
  void clear() { cmds_.clear(); }
  void add(DrawCmd cmd) { cmds_.push_back(std::move(cmd)); }
  const std::vector<DrawCmd>& commands() const { return cmds_; }
  friend bool operator==(const DrawList&, const DrawList&) = default;

 private:
  std::vector<DrawCmd> cmds_;
};

}  // namespace ts
