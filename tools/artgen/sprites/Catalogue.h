// Every UI sprite of the pack, grouped by where the game shows it.
#pragma once
#include <cairo.h>

#include <vector>

#include "tools/artgen/SpriteDef.h"
#include "tools/artgen/sprites/AppIcon.h"

namespace artgen {

void addPlaySprites(std::vector<SpriteDef>& out);         // markers, HUD, magnifier, level banner
void addResultSprites(std::vector<SpriteDef>& out);       // medal, results panel, its buttons
void addMenuSprites(std::vector<SpriteDef>& out);         // start, options, statistics controls
void addLevelSelectSprites(std::vector<SpriteDef>& out);  // thumbnail frame, plate, badge, arrows
void addScreenSprites(std::vector<SpriteDef>& out);       // full-screen grounds, banner, icon
void addTutorialSprites(std::vector<SpriteDef>& out);     // the tutorial picture and its marks

// All of the above, in a fixed order.
std::vector<SpriteDef> allSprites();

}  // namespace artgen
