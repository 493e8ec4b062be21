#include "tools/artgen/sprites/Catalogue.h"

namespace artgen {

void addTutorialSprites(std::vector<SpriteDef>&) {}

}  // namespace artgen
