// Quiet textures for a picture's large surfaces (wood, plaster, tiles, brick,
// grass, sand, water), drawn in the surface's own colour, a little lighter
// and darker, so that a floor reads as boards and a meadow as grass without
// drawing the eye from the objects. Every texture is fixed by its seed.
#pragma once
#include <cairo.h>

#include <cstdint>

#include "tools/levelgen/Color.h"

namespace ts::levelgen::texture {

// A seed from the numbers that place a surface (its position and colour),
// for painters that are given no seed of their own.
uint64_t seedOf(double a, double b, Rgb c);

// Grain along a wooden board or plank of the box: long, faintly wavy streaks.
void woodGrain(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb wood, uint64_t seed);
// Boards running across the box in rows from y0 to y1 (each row `rowHeight`
// high, growing by `grow` per pixel of depth): the joints between rows, the
// butt joints staggered from row to row, and the grain of each board.
void boards(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb wood, double rowHeight, double grow,
            uint64_t seed);
// Soft blotches a shade lighter and darker: plaster, trodden earth, snow.
void mottle(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, int count, double alpha, uint64_t seed);
// Courses of brick or stone over the box, in mortar lines a shade off the wall.
void courses(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb wall, double brickW, double brickH,
             uint64_t seed);
// Fine grains over a band, larger nearer the viewer: sand, gravel.
void speckle(cairo_t* cr, double y0, double y1, int count, Rgb c, uint64_t seed);
// Tufts of a few fanned blades over a band, larger nearer the viewer.
void tufts(cairo_t* cr, double y0, double y1, int count, Rgb c, double length, uint64_t seed);
// Rows of short ripples over open water, closer together towards the horizon.
void ripples(cairo_t* cr, double y0, double y1, Rgb water, uint64_t seed);

}  // namespace ts::levelgen::texture
