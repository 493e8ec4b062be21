#include "tools/levelgen/KindTraits.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace ts::levelgen {

namespace {

// The old detail column (no longer read: see KindDetails.cpp).
constexpr uint8_t kLight = 1, kPattern = 2, kCount = 4, kPart = 8, kFace = 16;

constexpr uint16_t G = kGround, F = kFloor, S = kSurface, W = kWall, H = kHanging, A = kSky, WS = kWaterSurface,
                   U = kUnderwater;

struct Row {
  Kind kind;
  KindTraits traits;
};

// supports, half extent in metres, details
constexpr Row kRows[] = {
    {Kind::Tree, {G, 3.0, 0}},
    {Kind::Pine, {G, 3.5, 0}},
    {Kind::Bush, {G, 0.7, 0}},
    {Kind::Flower, {G, 0.15, kPart}},
    {Kind::Tulip, {G, 0.15, kPattern}},
    {Kind::Sunflower, {G, 0.6, 0}},
    {Kind::Mushroom, {G, 0.08, kPattern}},
    {Kind::Fern, {G, 0.35, 0}},
    {Kind::Seaweed, {U, 0.5, 0}},
    {Kind::Grass, {G | U, 0.12, 0}},
    {Kind::PottedPlant, {G | F | S, 0.22, 0}},
    {Kind::PalmTree, {G, 4.0, 0}},
    {Kind::Cow, {G, 0.9, kPattern}},
    {Kind::Sheep, {G, 0.6, 0}},
    {Kind::Chicken, {G, 0.25, 0}},
    {Kind::Bird, {A | G | H, 0.12, kPattern}},
    {Kind::Owl, {G | H, 0.22, kFace}},
    {Kind::Fox, {G, 0.45, 0}},
    {Kind::Rabbit, {G, 0.2, 0}},
    {Kind::Hedgehog, {G, 0.14, 0}},
    {Kind::Cat, {G | F | S, 0.25, kPattern}},
    {Kind::Duck, {WS | G | F, 0.2, 0}},
    {Kind::Butterfly, {A, 0.05, kPattern}},
    {Kind::Bee, {A, 0.02, 0}},
    {Kind::Ladybug, {G | S, 0.01, 0}},
    {Kind::Snail, {G, 0.03, kPattern}},
    {Kind::Fish, {U, 0.2, kPattern}},
    {Kind::Jellyfish, {U, 0.25, kPattern}},
    {Kind::Crab, {G | U, 0.12, 0}},
    {Kind::Turtle, {G | U, 0.4, kPattern}},
    {Kind::Gull, {A | WS | G, 0.3, 0}},
    {Kind::House, {G, 4.5, kLight}},
    {Kind::Barn, {G, 5.0, 0}},
    {Kind::Windmill, {G, 6.0, 0}},
    {Kind::Lighthouse, {G, 8.0, kLight}},
    {Kind::Birdhouse, {G | H, 0.4, kPattern}},
    {Kind::Tent, {G, 1.2, kPattern}},
    {Kind::Silo, {G, 5.0, 0}},
    {Kind::Window, {W, 0.75, kLight}},
    {Kind::Cloud, {A, 0, kCount}},
    {Kind::Sun, {A, 0, kFace}},
    {Kind::Moon, {A, 0, kFace}},
    {Kind::Star, {A, 0, kFace}},
    {Kind::Planet, {A, 0, kPattern}},
    {Kind::Balloon, {A, 0, kPattern}},
    {Kind::Kite, {A, 0, kPattern | kPart}},
    {Kind::Rocket, {A, 0, kCount}},
    {Kind::Snowflake, {A, 0, 0}},
    {Kind::Bubbles, {U | A, 0.05, 0}},
    {Kind::Firefly, {A, 0, 0}},
    {Kind::Sailboat, {WS, 3.0, kPattern}},
    {Kind::Buoy, {WS, 0.5, kPattern}},
    {Kind::Lifebuoy, {WS | G | W, 0.35, kPattern}},
    {Kind::Shell, {G | U, 0.06, kPattern}},
    {Kind::Starfish, {G | U, 0.08, kPattern}},
    {Kind::Coral, {U, 0.4, 0}},
    {Kind::Rock, {G | U | WS, 0.5, 0}},
    {Kind::Chest, {U | G, 0.4, kPattern}},
    {Kind::Anchor, {U | G, 0.4, 0}},
    {Kind::Barrel, {G | U | F, 0.45, kPattern}},
    {Kind::Crate, {G | U | F, 0.35, kPattern}},
    {Kind::Umbrella, {G | S, 1.1, kPattern}},
    {Kind::BeachBall, {G | WS | F, 0.2, kPattern}},
    {Kind::Bucket, {G, 0.12, kPattern}},
    {Kind::Sandcastle, {G, 0.25, 0}},
    {Kind::HayBale, {G, 0.7, 0}},
    {Kind::Pumpkin, {G, 0.2, kPattern}},
    {Kind::Fence, {G, 0.6, 0}},
    {Kind::Car, {G, 2.0, kLight | kPattern}},
    {Kind::Bus, {G, 5.0, kLight}},
    {Kind::Bicycle, {G, 0.9, 0}},
    {Kind::StreetLamp, {G, 2.5, kLight}},
    {Kind::Bench, {G, 0.9, kPattern}},
    {Kind::Hydrant, {G, 0.4, kPattern}},
    {Kind::Mailbox, {G, 0.6, kPattern}},
    {Kind::TrashCan, {G, 0.5, kPattern}},
    {Kind::Sign, {G, 1.2, kPattern}},
    {Kind::Jar, {S, 0.09, kPattern}},
    {Kind::Bottle, {S, 0.14, kPattern}},
    {Kind::Pot, {S | F, 0.12, kPattern}},
    {Kind::Pan, {S, 0.15, 0}},
    {Kind::Kettle, {S, 0.12, kPattern}},
    {Kind::Cup, {S, 0.06, kPattern}},
    {Kind::Plate, {S | W, 0.12, kPattern}},
    {Kind::FruitBowl, {S, 0.14, kCount}},
    {Kind::Fruit, {S, 0.04, 0}},
    {Kind::Clock, {W | S, 0.15, 0}},
    {Kind::Lamp, {S | F, 0.25, kLight | kPattern}},
    {Kind::Frame, {W | S, 0.22, kPattern}},
    {Kind::Books, {S | F, 0.12, kCount}},
    {Kind::Vase, {S | F, 0.14, kPattern}},
    {Kind::Cushion, {S, 0.22, kPattern}},
    {Kind::Candle, {S, 0.07, kPattern}},
    {Kind::Cake, {S, 0.13, kPattern}},
    {Kind::Block, {S | F, 0.05, kPattern}},
    {Kind::Ball, {S | F | G, 0.1, kPattern}},
    {Kind::Teddy, {S | F, 0.15, kPattern}},
    {Kind::ToyCar, {S | F, 0.07, kPattern}},
    {Kind::Top, {S | F, 0.05, kPattern}},
    {Kind::Robot, {S | F, 0.1, kPattern}},
    {Kind::Drum, {S | F, 0.1, kPattern}},
    {Kind::Train, {S | F, 0.1, kPattern}},
    {Kind::Rings, {S | F, 0.08, kPattern}},
    {Kind::Dice, {S | F, 0.03, 0}},
    {Kind::Snowman, {G, 0.9, kPart}},
    {Kind::Present, {S | F | G, 0.15, kPattern}},
    {Kind::Sled, {G, 0.5, kPattern}},
    {Kind::Lantern, {S | H | G | W, 0.15, kLight}},
};

constexpr size_t kKinds = static_cast<size_t>(Kind::Count);
static_assert(std::size(kRows) == kKinds, "every kind needs its row");

constexpr bool inOrder() {
  for (size_t i = 0; i < kKinds; ++i)
    if (static_cast<size_t>(kRows[i].kind) != i) return false;
  return true;
}
static_assert(inOrder(), "rows follow the order of Kind");

}  // namespace

const KindTraits& traits(Kind k) {
  assert(k < Kind::Count && "Count is no kind");
  return kRows[static_cast<size_t>(k)].traits;
}

double skyMaxSize(Kind k) {
  const double m = traits(k).metres;
  if (m <= 0) return kSkyMaxSize;
  return std::max(kSkyMinSize * 1.5, kSkyMaxSize * std::min(1.0, std::pow(m / kBiggestFlyerMetres, 0.4)));
}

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
  return k == Kind::Kite || k == Kind::Butterfly || k == Kind::Bee || k == Kind::Sun || k == Kind::BeachBall;
}

bool inSnow(Kind k) {
  switch (k) {
    case Kind::Tree:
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
