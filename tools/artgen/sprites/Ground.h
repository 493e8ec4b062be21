// Full-screen grounds: a deep gradient with a soft light, floating bokeh
// rings (the game is about spotting) and a vignette.
#pragma once
#include <cairo.h>
#include <cstdint>

#include "tools/artgen/Palette.h"

namespace artgen::ground {

struct Style {
  Rgba top, bottom;
  Rgba glow;            // the soft light near the top
  double glowY = 0.25;  // its height, as a share of the screen
  int bokeh = 26;       // how many floating rings and discs
  uint32_t seed = 1;
  double vignette = 0.45;
};

Style start();
Style menu();
Style play();
Style promo();

void paint(cairo_t* cr, double w, double h, const Style& style);

// Evenly spread light rays from (cx, cy), for celebratory grounds.
void rays(cairo_t* cr, double cx, double cy, double length, int count, const Rgba& colour);

}  // namespace artgen::ground
