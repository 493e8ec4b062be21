// The look of the game's own message and question boxes, shared by the
// desktop backend (which runs the blocking loop around it) and the tests.
#pragma once
#include <string>
#include <vector>

#include "engine/Types.h"

struct SDL_Renderer;

namespace ts {

class Font;

// Paints a modal box over whatever is on the current render target, in logical
// 480 x 800 coordinates: a dimmed backdrop, a rounded panel with the text (laid out
// with "#" breaks and wrapped to the panel), and one button (OK) or two (Yes, No).
struct ModalBox {
  std::string text;
  bool question = false;
  bool destructive = false;                       // a question whose yes destroys: the yes is drawn as a warning
  std::string yes = "Yes", no = "No", ok = "OK";  // the button words, in the device's language
  int hovered = -1;                               // button under the pointer, drawn highlighted

  // Button rectangles for hit testing, in the same coordinates.
  std::vector<RectD> buttons(const Font& font) const;        // index 0 = Yes/OK, 1 = No
  int buttonAt(const Font& font, double x, double y) const;  // -1 when none
  void paint(SDL_Renderer* r, Font& font) const;
};

}  // namespace ts
