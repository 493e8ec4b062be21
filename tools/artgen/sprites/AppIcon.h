// The game's icon: two copies of a little picture under the lens, on a
// rounded square. The window shows it (sprite sIcon) and the desktop's menu
// shows it in every size (artgen --icons).
#pragma once
#include <cairo.h>

namespace artgen {

// Drawn in a box of kAppIconSize pixels from (0, 0); scale the context for
// other sizes, the drawing is all paths. With rounded corners (the window
// icon, the menu's, the web page's own), or full-bleed with its picture
// inside the middle 80 %, for launchers that cut it to their own shape
// (maskable web icons, iOS).
inline constexpr int kAppIconSize = 256;
enum class IconShape { Rounded, FullBleed };
void drawAppIcon(cairo_t* cr, IconShape shape = IconShape::Rounded);

}  // namespace artgen
