// Pieces the themes share: the sky of an outdoor picture and common palettes.
#pragma once
#include <vector>

#include "tools/levelgen/LayeredBackdrop.h"
#include "tools/levelgen/Mood.h"

namespace ts::levelgen::themes {

// The sky down to `horizon` with the sun or the moon, and stars at night.
void addSky(LayeredBackdrop& bd, const Mood& mood, double horizon, Rng& rng);

// Now and then a far range of mountains on the horizon, pale in the air.
void addMountains(LayeredBackdrop& bd, const Mood& mood, double horizon, const Rng& rng);

// A colour from the list, passed through the mood's light.
Rgb oneOf(Rng& rng, const Mood& mood, std::initializer_list<uint32_t> colours);

// Strong colours for recolouring objects that have no natural alternative.
std::vector<Rgb> boldPalette();

}  // namespace ts::levelgen::themes
