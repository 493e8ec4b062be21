// A screen (room) of the game: its size, background colour and layout, the
// objects placed when it starts.
#pragma once
#include <string>
#include <vector>

#include "engine/Types.h"

namespace ts {

struct Placement {
  std::string object;
  double x = 0, y = 0;
};

struct RoomDef {
  std::string name;
  int width = kScreenW;  // a room may be taller than the screen (a scrolled list)
  int height = kScreenH;
  Color background = Color::black();
  std::vector<Placement> layout;  // created in this order when the room starts
};

}  // namespace ts
