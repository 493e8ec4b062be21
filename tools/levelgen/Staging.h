// Staging: whether an object stands on something that can hold it, and
// whether its size agrees with its kind's size in the world at its depth.
// The composers place objects by these rules and the report checks them.
#pragma once
#include <cstdint>
#include <optional>
#include <utility>

#include "tools/levelgen/Item.h"

namespace ts::levelgen {

class Composer;

// The point of the item that its support must be under: the base for things
// that stand, the centre for the rest.
double holdY(const Item& it, uint16_t support);
// The support of the picture that holds the item (one Support bit), or 0.
uint16_t heldBy(const Item& it, const Composer& c);
// The sizes (half-extents in pixels) the item's kind may have where it is
// held; nothing when nothing holds it there.
std::optional<std::pair<double, double>> sizeRange(const Item& it, const Composer& c);
bool inScale(const Item& it, const Composer& c);
// How much of its sky range a flying creature at height y may take: all of
// it over the nearest ground, less over farther ground (by the root of the
// picture's scale there: drawings make small far things a little bigger).
inline constexpr double kFarFlyerShare = 0.6;
double flyerDepth(double y, const Composer& c);
// The usual size of kind k held at y by `support` (sky things: the middle of their range).
double usualSize(Kind k, uint16_t support, double y, const Composer& c);

// Whether an animal's drawing is cut by the picture's edge (a head sliced off
// reads as a mistake; plants, buildings and things may run off the frame).
bool cutByFrame(const Item& it);
// The shift that brings an animal's drawing inside the picture (0, 0 when it is).
std::pair<double, double> intoFrame(const Item& it);

// Moves a standing item so that its base stays put when its size changes.
void resizeOnBase(Item& it, double newSize, const Composer& c);

}  // namespace ts::levelgen
