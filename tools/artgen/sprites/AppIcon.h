// The game's icon: two copies of a little picture under the lens, on a
// rounded square. The window shows it (sprite sIcon) and the desktop's menu
// shows it in every size (artgen --icons).
#pragma once
#include <cairo.h>

namespace artgen {

// Drawn in a box of kAppIconSize pixels from (0, 0); scale the context for
// other sizes, the drawing is all paths.
inline constexpr int kAppIconSize = 256;
void drawAppIcon(cairo_t* cr);

}  // namespace artgen
