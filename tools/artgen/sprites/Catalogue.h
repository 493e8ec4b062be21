// Every UI sprite of the pack, grouped by where the game shows it.
#pragma once
#include <cairo.h>

#include <vector>

#include "tools/artgen/SpriteDef.h"

namespace artgen {

void addPlaySprites(std::vector<SpriteDef>& out);         // markers, HUD, magnifier, level banner
void addResultSprites(std::vector<SpriteDef>& out);       // medal, results panel, its buttons
void addMenuSprites(std::vector<SpriteDef>& out);         // start, options, statistics controls
void addLevelSelectSprites(std::vector<SpriteDef>& out);  // thumbnail frame, plate, badge, arrows
void addScreenSprites(std::vector<SpriteDef>& out);       // full-screen grounds, banner, icon
void addTutorialSprites(std::vector<SpriteDef>& out);     // the tutorial picture and its marks

// The game's icon in a 256 x 256 box: with rounded corners (the window icon,
// the web page's own), or full-bleed with its picture inside the middle 80 %,
// for launchers that cut it to their own shape (maskable web icons, iOS).
enum class IconShape { Rounded, FullBleed };
void drawAppIcon(cairo_t* cr, IconShape shape);

// All of the above, in a fixed order.
std::vector<SpriteDef> allSprites();

}  // namespace artgen
