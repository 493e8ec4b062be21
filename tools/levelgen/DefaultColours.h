// Natural colours for every kind of object, with some variety; themes start
// from these and change what their palette needs.
#pragma once

#include "tools/levelgen/ZonedComposer.h"

namespace ts::levelgen {

Colours defaultColours(Kind k, Rng& rng);

// How many colourways (different pairs of main and second colour) the kind is given.
int colourways(Kind k);

// Bright colours for toys, umbrellas and the like.
const std::vector<Rgb>& brightColours();

}  // namespace ts::levelgen
