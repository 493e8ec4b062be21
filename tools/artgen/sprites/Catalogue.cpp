/*
 * Passes one vector through the group functions in turn and returns the collected list by value.
 */
#include "tools/artgen/sprites/Catalogue.h"

namespace artgen {

std::vector<SpriteDef> allSprites() {
  std::vector<SpriteDef> out;
  addPlaySprites(out);
  addResultSprites(out);
  addMenuSprites(out);
  addLevelSelectSprites(out);
  addScreenSprites(out);
  addTutorialSprites(out);
  return out;
}

}  // namespace artgen
