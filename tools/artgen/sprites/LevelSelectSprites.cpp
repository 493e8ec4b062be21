#include "tools/artgen/sprites/Catalogue.h"

namespace artgen {

void addLevelSelectSprites(std::vector<SpriteDef>&) {}

}  // namespace artgen
