// What each kind of object needs from a picture: what holds it up and how big
// it is in the world (its details are listed in KindDetails.h). The staging of
// every theme and the generator's report both go by this table.
#pragma once
#include <cstdint>

#include "tools/levelgen/Item.h"
#include "tools/levelgen/KindDetails.h"

namespace ts::levelgen {

// What holds an object where it is drawn.
enum Support : uint16_t {
  kGround = 1,         // earth, sand, snow outdoors
  kFloor = 2,          // a room's floor
  kSurface = 4,        // a table, counter, shelf or seat top
  kWall = 8,           // hung on a wall (never on window glass)
  kHanging = 16,       // hangs from a branch, a string or a ceiling
  kSky = 32,           // flies or floats in the air
  kWaterSurface = 64,  // floats on water
  kUnderwater = 128,   // swims or lies under water
};
inline constexpr int kSupportKinds = 8;
const char* supportName(uint16_t oneSupport);
// Supports that hold an object by its base (the rest hold it by its centre).
inline constexpr uint16_t kStandingSupports = kGround | kFloor | kSurface;

struct KindTraits {
  uint16_t supports;  // any of these holds it
  double metres;      // half its extent in the world; 0: seen only against the sky, no depth
};

const KindTraits& traits(Kind k);

// A kind's size on screen may stray this far from its size in the world at
// the picture's depth (individuals differ; drawings are not to the millimetre).
inline constexpr double kScaleLow = 0.6, kScaleHigh = 1.65;
// Sky things with no depth keep to this range of half-extents, in pixels.
inline constexpr double kSkyMinSize = 5, kSkyMaxSize = 30;
// Flying creatures have no ground to measure them by, but keep their order of
// size: the biggest flyer (a gull) may take the whole sky range, smaller ones
// by a low power of their size (a drawing makes small things a little bigger).
inline constexpr double kBiggestFlyerMetres = 0.3;
double skyMaxSize(Kind k);

// How many of a kind one scene may show (0: no limit): one moon, two clocks a room.
int sceneCap(Kind k);
// Kinds seen only by day (a kite, a bee) and kinds that do not stand in the snow (a leafy tree).
bool daytimeOnly(Kind k);
bool inSnow(Kind k);
// Animals, from a cow to a bee.
inline bool isCreature(Kind k) { return k >= Kind::Cow && k <= Kind::Gull; }

}  // namespace ts::levelgen
