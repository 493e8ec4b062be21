/*
 * Tells what may hold a kind of object, how big it is in the world and which scene rules apply to
 * it. Supports and sizes sit in one constant table indexed directly by Kind, and a compile-time
 * check keeps its rows in step with the enum. traits() reads the table, and skyMaxSize() goes
 * through it to turn metres into a screen size. The scene rules and support names are plain case
 * lists with no state to change, so calls may come in any order.
 */
#include "tools/levelgen/KindTraits.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "tools/levelgen/KindTable.h"

namespace ts::levelgen {

namespace {

// Short names for the support bits, so a row reads as a set: G | U is 1 + 128 = 129, and either
// one holds the object.
constexpr uint16_t G = kGround, F = kFloor, S = kSurface, W = kWall, H = kHanging, A = kSky, WS = kWaterSurface,
                   U = kUnderwater;

// The kind is repeated here for the order check below, which reads a field of that name; lookups
// go by position alone.
struct Row {
  Kind kind;
  KindTraits traits;
};

// supports, half extent in metres
constexpr Row kRows[] = {
    {Kind::Tree, {G, 3.0}},
    {Kind::Pine, {G, 3.5}},
    {Kind::Bush, {G, 0.7}},
    {Kind::Flower, {G, 0.15}},
    {Kind::Tulip, {G, 0.15}},
    {Kind::Sunflower, {G, 0.6}},
    {Kind::Mushroom, {G, 0.08}},
    {Kind::Fern, {G, 0.35}},
    {Kind::Seaweed, {U, 0.5}},
    {Kind::Grass, {G | U, 0.12}},
    {Kind::PottedPlant, {G | F | S, 0.22}},
    {Kind::PalmTree, {G, 4.0}},
    {Kind::Cow, {G, 0.9}},
    {Kind::Sheep, {G, 0.6}},
    {Kind::Chicken, {G, 0.25}},
    {Kind::Bird, {A | G | H, 0.12}},
    {Kind::Owl, {G | H, 0.22}},
    {Kind::Fox, {G, 0.45}},
    {Kind::Rabbit, {G, 0.2}},
    {Kind::Hedgehog, {G, 0.14}},
    {Kind::Cat, {G | F | S, 0.25}},
    {Kind::Duck, {WS | G | F, 0.2}},
    {Kind::Butterfly, {A, 0.05}},
    {Kind::Bee, {A, 0.02}},
    {Kind::Ladybug, {G | S, 0.01}},
    {Kind::Snail, {G, 0.03}},
    {Kind::Fish, {U, 0.2}},
    {Kind::Jellyfish, {U, 0.25}},
    {Kind::Crab, {G | U, 0.12}},
    {Kind::Turtle, {G | U, 0.4}},
    {Kind::Gull, {A | WS | G, 0.3}},
    {Kind::House, {G, 4.5}},
    {Kind::Barn, {G, 5.0}},
    {Kind::Windmill, {G, 6.0}},
    {Kind::Lighthouse, {G, 8.0}},
    {Kind::Birdhouse, {G | H, 0.4}},
    {Kind::Tent, {G, 1.2}},
    {Kind::Silo, {G, 5.0}},
    {Kind::Window, {W, 0.75}},
    {Kind::Cloud, {A, 0}},
    {Kind::Sun, {A, 0}},
    {Kind::Moon, {A, 0}},
    {Kind::Star, {A, 0}},
    {Kind::Planet, {A, 0}},
    {Kind::Balloon, {A, 0}},
    {Kind::Kite, {A, 0}},
    {Kind::Rocket, {A, 0}},
    {Kind::Snowflake, {A, 0}},
    {Kind::Bubbles, {U | A, 0.05}},
    {Kind::Firefly, {A, 0}},
    {Kind::Sailboat, {WS, 3.0}},
    {Kind::Buoy, {WS, 0.5}},
    {Kind::Lifebuoy, {WS | G | W, 0.35}},
    {Kind::Shell, {G | U, 0.06}},
    {Kind::Starfish, {G | U, 0.08}},
    {Kind::Coral, {U, 0.4}},
    {Kind::Rock, {G | U | WS, 0.5}},
    {Kind::Chest, {U | G, 0.4}},
    {Kind::Anchor, {U | G, 0.4}},
    {Kind::Barrel, {G | U | F, 0.45}},
    {Kind::Crate, {G | U | F, 0.35}},
    {Kind::Umbrella, {G | S, 1.1}},
    {Kind::BeachBall, {G | WS | F, 0.2}},
    {Kind::Bucket, {G, 0.12}},
    {Kind::Sandcastle, {G, 0.25}},
    {Kind::HayBale, {G, 0.7}},
    {Kind::Pumpkin, {G, 0.2}},
    {Kind::Fence, {G, 0.6}},
    {Kind::Car, {G, 2.0}},
    {Kind::Bus, {G, 5.0}},
    {Kind::Bicycle, {G, 0.9}},
    {Kind::StreetLamp, {G, 2.5}},
    {Kind::Bench, {G, 0.9}},
    {Kind::Hydrant, {G, 0.4}},
    {Kind::Mailbox, {G, 0.6}},
    {Kind::TrashCan, {G, 0.5}},
    {Kind::Sign, {G, 1.2}},
    {Kind::Jar, {S, 0.09}},
    {Kind::Bottle, {S, 0.14}},
    {Kind::Pot, {S | F, 0.12}},
    {Kind::Pan, {S, 0.15}},
    {Kind::Kettle, {S, 0.12}},
    {Kind::Cup, {S, 0.06}},
    {Kind::Plate, {S | W | G, 0.12}},  // (on the grass: on a picnic cloth)
    {Kind::FruitBowl, {S | G, 0.14}},
    {Kind::Fruit, {S, 0.04}},
    {Kind::Clock, {W | S, 0.15}},
    {Kind::Lamp, {S | F, 0.25}},
    {Kind::Frame, {W | S, 0.22}},
    {Kind::Books, {S | F, 0.12}},
    {Kind::Vase, {S | F, 0.14}},
    {Kind::Cushion, {S, 0.22}},
    {Kind::Candle, {S, 0.07}},
    {Kind::Cake, {S, 0.13}},
    {Kind::Block, {S | F, 0.05}},
    {Kind::Ball, {S | F | G, 0.1}},
    {Kind::Teddy, {S | F, 0.15}},
    {Kind::ToyCar, {S | F, 0.07}},
    {Kind::Top, {S | F, 0.05}},
    {Kind::Robot, {S | F, 0.1}},
    {Kind::Drum, {S | F, 0.1}},
    {Kind::Train, {S | F, 0.1}},
    {Kind::Rings, {S | F, 0.08}},
    {Kind::Dice, {S | F, 0.03}},
    {Kind::Snowman, {G, 0.9}},
    {Kind::Present, {S | F | G, 0.15}},
    {Kind::Sled, {G, 0.5}},
    {Kind::Lantern, {S | H | G | W, 0.15}},
    {Kind::PicnicCloth, {G, 0.75}},
    {Kind::Basket, {G | F | S, 0.22}},
};

// A lookup does not compare the kind, so a swapped or forgotten row would quietly give one kind
// another's size. Here it stops the build instead.
static_assert(oneRowPerKindInOrder(kRows), "one row for every kind, in the order of Kind");

}  // namespace

// The reference points into the constant table, so it stays good for the whole run. The assert is
// gone under NDEBUG, and Count would then read past the last row.
const KindTraits& traits(Kind k) {
  assert(k < Kind::Count && "Count is no kind");
  return kRows[static_cast<size_t>(k)].traits;
}

// Size grows with the power 0.4 of the ratio to the biggest flyer: a gull at 0.3 m gets the full
// 30 pixels, a bee at 0.02 m about 30 * 0.34 = 10. Bigger kinds stop at 30, and tiny ones at 5 *
// 1.5 = 7.5, which leaves them some range above the smallest size.
double skyMaxSize(Kind k) {
  const double m = traits(k).metres;
  // Zero metres means no depth, not tiny: without this return the moon would come out at the 7.5
  // floor.
  if (m <= 0) return kSkyMaxSize;
  return std::max(kSkyMinSize * 1.5, kSkyMaxSize * std::min(1.0, std::pow(m / kBiggestFlyerMetres, 0.4)));
}

// The cap counts one kind by itself, so sun and moon have a limit of one each. A kind added to the
// enum is unlimited until it is listed here.
int sceneCap(Kind k) {
  switch (k) {
    case Kind::Sun:
    case Kind::Moon:
    case Kind::Lighthouse:
    case Kind::Windmill: return 1;
    case Kind::Clock:
    case Kind::Barn:
    case Kind::Silo:
    case Kind::Rocket:
    case Kind::Kite:
    case Kind::Snowman:
    case Kind::Cake: return 2;
    case Kind::Planet:
    case Kind::Balloon:
    case Kind::Tent:
    case Kind::Lamp: return 3;
    case Kind::Plate:
    case Kind::Frame: return 6;
    default: return 0;
  }
}

bool daytimeOnly(Kind k) {
  return k == Kind::Kite || k == Kind::PicnicCloth || k == Kind::Butterfly || k == Kind::Bee || k == Kind::Sun ||
         k == Kind::BeachBall;
}

bool inSnow(Kind k) {
  switch (k) {
    case Kind::Tree:
    case Kind::PicnicCloth:
    case Kind::Flower:
    case Kind::Tulip:
    case Kind::Sunflower:
    case Kind::Mushroom:
    case Kind::Fern:
    case Kind::PalmTree:
    case Kind::Butterfly:
    case Kind::Bee:
    case Kind::Ladybug:
    case Kind::Snail: return false;
    default: return true;
  }
}

// Takes exactly one bit: a set such as kGround | kFloor is 3, matches no case and gives the
// question mark.
const char* supportName(uint16_t s) {
  switch (s) {
    case kGround: return "ground";
    case kFloor: return "floor";
    case kSurface: return "table or shelf";
    case kWall: return "wall";
    case kHanging: return "hanging";
    case kSky: return "sky";
    case kWaterSurface: return "water surface";
    case kUnderwater: return "underwater";
  }
  return "?";
}

}  // namespace ts::levelgen
