// One object of a picture: what it is, where, how big, in which colours and
// which of its shapes. A level's two copies are two lists of these.
#pragma once
#include <cstdint>

#include "tools/levelgen/Color.h"

namespace ts::levelgen {

enum class Kind : uint8_t {
  // plants
  Tree,
  Pine,
  Bush,
  Flower,
  Tulip,
  Sunflower,
  Mushroom,
  Fern,
  Seaweed,
  Grass,
  PottedPlant,
  PalmTree,
  // animals
  Cow,
  Sheep,
  Chicken,
  Bird,
  Owl,
  Fox,
  Rabbit,
  Hedgehog,
  Cat,
  Duck,
  Butterfly,
  Bee,
  Ladybug,
  Snail,
  Fish,
  Jellyfish,
  Crab,
  Turtle,
  Gull,
  // buildings
  House,
  Barn,
  Windmill,
  Lighthouse,
  Birdhouse,
  Tent,
  Silo,
  Window,
  // sky
  Cloud,
  Sun,
  Moon,
  Star,
  Planet,
  Balloon,
  Kite,
  Rocket,
  Snowflake,
  Bubbles,
  Firefly,
  // sea and shore
  Sailboat,
  Buoy,
  Lifebuoy,
  Shell,
  Starfish,
  Coral,
  Rock,
  Chest,
  Anchor,
  Barrel,
  Crate,
  Umbrella,
  BeachBall,
  Bucket,
  Sandcastle,
  HayBale,
  Pumpkin,
  Fence,
  // street
  Car,
  Bus,
  Bicycle,
  StreetLamp,
  Bench,
  Hydrant,
  Mailbox,
  TrashCan,
  Sign,
  // home
  Jar,
  Bottle,
  Pot,
  Pan,
  Kettle,
  Cup,
  Plate,
  FruitBowl,
  Fruit,
  Clock,
  Lamp,
  Frame,
  Books,
  Vase,
  Cushion,
  Candle,
  Cake,
  // toys and winter
  Block,
  Ball,
  Teddy,
  ToyCar,
  Top,
  Robot,
  Drum,
  Train,
  Rings,
  Dice,
  Snowman,
  Present,
  Sled,
  Lantern,
  // a picnic
  PicnicCloth,
  Basket,
  Count
};

// Layers of a picture, drawn in this order; the backdrop draws its part of each
// layer before the layer's objects.
enum Layer : int { kSkyLayer = 0, kFarLayer = 1, kGroundLayer = 2, kAirLayer = 3, kLayerCount = 4 };

enum ItemFlag : uint8_t {
  kSnowy = 1,      // snow on roofs and branches
  kLit = 2,        // windows and lamps glow (evening)
  kOnSurface = 4,  // stands on a shelf or table: resized about its base
  kAfloat = 8,     // floats on water: the water stirs and shines about it, no shadow
};

struct Item {
  Kind kind = Kind::Rock;
  double x = 0, y = 0;  // visual centre, copy pixels
  double size = 20;     // half-extent: the drawing fits in +-size around the centre
  Rgb c1, c2, c3;       // main, second and accent colour
  int variant = 0;      // which of the kind's shapes
  bool mirrored = false;
  uint8_t flags = 0;
  uint32_t seed = 0;  // the object's own small irregularities
  int layer = kGroundLayer;
  double depth = 0;  // draw order within the layer (far first)
  int order = 0;     // tie-break, so that both copies draw in the same order
  // Details inside the object that a detail edit changes (see KindTraits.h);
  // each drawing reads the ones it knows.
  uint8_t pattern = 0;  // which stripes or spots
  uint8_t count = 0;    // how many of its small things (fruit, books) beyond the usual
  uint8_t parts = 0;    // parts left out, one bit each
  uint8_t face = 0;     // expression
};

// The light of the scene, shared by every object.
struct Light {
  double shadow = 0.28;  // opacity of ground shadows
  Rgb shadowColor = {0.12, 0.1, 0.22};
  double sheen = 0.35;           // opacity of highlights
  Rgb glow = {1.0, 0.83, 0.42};  // lit windows and lamps
  bool evening = false;
  // Where the light comes from across the picture (-1 far left, 0 overhead,
  // 1 far right): shading and highlights face it, shadows fall away from it.
  double fromX = -0.5;
  // How far a standing thing's shadow reaches away from the light, in shares
  // of its footprint: long under a low sun, short at noon and indoors.
  double reach = 0.4;
  // The object being drawn stands on something: only then does it cast a
  // contact shadow (things that hang, fly or float cast none).
  bool standing = true;
  // It floats on water: a faint ring of stirred, shining water instead.
  bool afloat = false;
  // Far things fade towards the air's colour: this much at the horizon, none
  // at `nearY` (the bottom edge).
  Rgb haze = {0.8, 0.88, 0.95};
  double hazeAmount = 0;
  double horizonY = 0, nearY = 296;
};

}  // namespace ts::levelgen
