#include "tools/levelgen/KindDetails.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <vector>

#include "tools/levelgen/KindTable.h"
#include "tools/levelgen/Rng.h"

namespace ts::levelgen {

namespace {

constexpr uint8_t P = 1 << static_cast<int>(Detail::Part);
constexpr uint8_t C = 1 << static_cast<int>(Detail::Count);
constexpr uint8_t S = 1 << static_cast<int>(Detail::State);
constexpr uint8_t A = 1 << static_cast<int>(Detail::Accessory);
constexpr uint8_t M = 1 << static_cast<int>(Detail::Marking);
constexpr uint8_t Y = 1 << static_cast<int>(Detail::Symbol);

struct Row {
  Kind kind;
  uint8_t details;
  // The face in the unit box (x0, y0, x1, y1); all zero: no face.
  double face[4];
};

// The detail types each kind is given: P part missing, C count, S state,
// A accessory, M marking, Y symbol. A drawing may know more changes than its
// row lists; a row lists only those that show fairly on the largest object a
// spot takes (a detail covers about an eighth of its object), so that the
// generator never spends its tries on a change too small to find.
constexpr Row kRows[] = {
    {Kind::Tree, C | S | A, {}},   // apples; in blossom; a tree house
    {Kind::Pine, C | A, {}},       // young pines at its foot; a star and baubles
    {Kind::Bush, C | A, {}},       // berries; a robin perched on it
    {Kind::Flower, P | C, {}},     // petals fallen; a second bloom
    {Kind::Tulip, P | S, {}},      // its petals fallen; opened wide
    {Kind::Sunflower, P | C, {}},  // petals fallen; a second head
    {Kind::Mushroom, C | A, {}},   // a young one at its foot; a snail come to feed
    {Kind::Fern, 0, {}},
    {Kind::Seaweed, C | A, {}},  // two fronds more; a little fish among them
    {Kind::Grass, 0, {}},
    {Kind::PottedPlant, S | A, {}},  // wilted; a ribbon bow round its pot
    {Kind::PalmTree, 0, {}},
    {Kind::Cow, M | S, {8, -10, 18, 5}},       // a saddle of colour; lying down
    {Kind::Sheep, S | M, {9, -10, 17, 2}},     // shorn; a raddle mark on its fleece
    {Kind::Chicken, S | M, {2, -12, 12, -1}},  // sitting on her nest; barred plumage
    {Kind::Bird, S | A, {4, -8, 13, 2}},       // its wing raised or folded; a twig in its beak for its nest
    {Kind::Owl, A | M, {-11, -12, 11, 1}},     // perched on a branch; spots on its chest and wings
    {Kind::Fox, M | P, {8, -12, 19, 2}},       // pale chest and stockings; the brush
    {Kind::Rabbit, S | M, {6, -8, 16, 2}},     // its ears laid back; a Dutch rabbit's dark patches
    {Kind::Hedgehog, A | S, {8, 2, 19, 10}},   // apples on its spines; asleep under fallen leaves
    {Kind::Cat, S | A, {-6, -13, 6, -1}},      // asleep, its tail round its paws; in its basket
    {Kind::Duck, A | S, {6, -10, 16, 0}},      // a duckling riding on its back; a wing raised in a flap
    {Kind::Butterfly, M | S, {}},              // eyespots; wings closed
    {Kind::Bee, P | S, {}},                    // the wings; its wings folded at rest
    {Kind::Ladybug, S | A, {}},                // its wing cases lifted to fly; resting on a leaf
    {Kind::Snail, M | S, {}},                  // a bold spiral; drawn into its shell
    {Kind::Fish, M | C, {}},                   // dark bars; a young one at its side
    {Kind::Jellyfish, M | C, {}},              // ribs on its bell; its frilled arms
    {Kind::Crab, S, {}},                       // its claws raised or lowered
    {Kind::Turtle, M | S | A, {}},             // a pale rim; drawn into its shell; a crab riding
    {Kind::Gull, S | M, {}},                   // its wings raised or level; a black-backed gull's slate wings
    {Kind::House, A | M, {}},                  // ivy up its wall; timber framed
    {Kind::Barn, S | M, {}},                   // its doors open; white trim boards
    {Kind::Windmill, C | M, {}},               // six sails or four; a base of red brick
    {Kind::Lighthouse, S | A, {}},             // its beams lit; the keeper's cottage at its foot
    {Kind::Birdhouse, S | M, {}},              // its front open on the nest; painted stripes
    {Kind::Tent, S | M | A, {}},               // the door open; a band; an awning over the door
    {Kind::Silo, C | M, {}},                   // a smaller twin beside it; two painted bands
    {Kind::Window, S | A, {}},                 // lit; a flower box
    {Kind::Cloud, C | S, {}},                  // a puff on top; raining
    {Kind::Sun, C | A, {}},                    // rays, or eight broad ones; a cloud passing
    {Kind::Moon, S | A, {}},                   // a crescent or full; a cloud passing
    {Kind::Star, 0, {}},
    {Kind::Planet, P | M, {}},   // its ring; broad dark belts
    {Kind::Balloon, M | C, {}},  // a broad band; more coloured gores
    {Kind::Kite, M | S, {}},     // its quarters; dipping in a gust
    {Kind::Rocket, 0, {}},
    {Kind::Snowflake, 0, {}},
    {Kind::Bubbles, 0, {}},
    {Kind::Firefly, 0, {}},
    {Kind::Sailboat, S | P, {}},  // the mainsail furled; the jib
    {Kind::Buoy, S | M, {}},      // its lantern lit; striped top to foot
    {Kind::Lifebuoy, M | P, {}},  // its bands; the grab line
    {Kind::Shell, 0, {}},
    {Kind::Starfish, M, {}},      // dark dots
    {Kind::Coral, A | M, {}},     // a little fish at home in it; violet tips
    {Kind::Rock, M | C | A, {}},  // moss over its top; stones at its foot; a crab on top
    {Kind::Chest, S | M, {}},     // the lid open; an iron band
    {Kind::Anchor, 0, {}},
    {Kind::Barrel, C | M, {}},        // four hoops; a painted mark
    {Kind::Crate, M | P, {}},         // a stencilled arrow; its top board
    {Kind::Umbrella, M | S | A, {}},  // panels or a band; furled; a deckchair in its shade
    {Kind::BeachBall, M | S, {}},     // gores or bands; gone soft
    {Kind::Bucket, S | M, {}},        // turned upside down; painted bands
    {Kind::Sandcastle, C | S, {}},    // a tower more; slumped by a wave
    {Kind::HayBale, C | A, {}},       // a bale stacked on top; a cat asleep on it
    {Kind::Pumpkin, A | M, {}},       // its vine and leaves; pale stripes down its ribs
    {Kind::Fence, P | A, {}},         // a gap; a cat sitting on it
    {Kind::Car, M | A, {}},           // a side stripe; luggage on the roof
    {Kind::Bus, S | M, {}},           // lit; more stripes
    {Kind::Bicycle, 0, {}},
    {Kind::StreetLamp, S | A, {}},  // lit; baskets of flowers hung on it
    {Kind::Bench, 0, {}},
    {Kind::Hydrant, 0, {}},
    {Kind::Mailbox, 0, {}},
    {Kind::TrashCan, M | S, {}},  // a band; the lid off
    {Kind::Sign, 0, {}},
    {Kind::Jar, S | M, {}},                  // the lid off; a ribbon
    {Kind::Bottle, S | M, {}},               // half drunk; a tall banded label
    {Kind::Pot, S | M, {}},                  // the lid on or off; an enamel band
    {Kind::Pan, S | C, {}},                  // its lid on; an egg frying
    {Kind::Kettle, M | S, {}},               // two bands more; steaming on the boil
    {Kind::Cup, P | M, {}},                  // its saucer; a heart
    {Kind::Plate, C | M, {}},                // a biscuit; its rim's pattern
    {Kind::FruitBowl, C | M, {}},            // two fruits more; a painted band
    {Kind::Fruit, S | C, {}},                // cut in half; another beside it
    {Kind::Clock, Y | A, {}},                // the time it shows; an alarm clock's bells
    {Kind::Lamp, S | M, {}},                 // lit; a band round the shade
    {Kind::Frame, Y | S, {}},                // what it shows; hanging askew
    {Kind::Books, C | M, {}},                // a book more; titles
    {Kind::Vase, M | C, {}},                 // a broad band; flowers
    {Kind::Cushion, M | A, {}},              // stripes on or off; a frill round it
    {Kind::Candle, C | S, {}},               // a candle more; blown out
    {Kind::Cake, P | C, {}},                 // a slice cut; candles
    {Kind::Block, Y | M, {}},                // the symbol on its face; a painted border
    {Kind::Ball, M | S, {}},                 // a pale ring; gone soft
    {Kind::Teddy, A | M, {-7, -16, 7, -3}},  // a jumper; patches sewn on
    {Kind::ToyCar, M | A, {}},               // a racing stripe; a suitcase on its roof
    {Kind::Top, S | M, {}},                  // toppled over; rows of dots
    {Kind::Robot, S | A, {-8, -12, 8, -2}},  // switched on: eyes, screen and antenna lit; a jet pack
    {Kind::Drum, M | P, {}},                 // its cords; its sticks
    {Kind::Train, M | S, {}},                // its livery line; a trail of smoke
    {Kind::Rings, 0, {}},
    {Kind::Dice, 0, {}},
    {Kind::Snowman, P | A, {-6, -11, 7, -3}},  // the hat; a broom
    {Kind::Present, M | A, {}},                // dotted paper; the bow untied
    {Kind::Sled, M | A, {}},                   // a painted stripe; a parcel tied on
    {Kind::Lantern, S | M, {}},                // lit; a band of paper or panes of coloured glass
    {Kind::PicnicCloth, M | A, {}},            // broad bands for its checks; a hamper on it
    {Kind::Basket, S | A, {}},                 // its lid open; a checked cloth over its front
};

static_assert(oneRowPerKindInOrder(kRows), "one row for every kind, in the order of Kind");

const Row& row(Kind k) {
  assert(k < Kind::Count && "a kind of the list");
  return kRows[static_cast<size_t>(k)];
}

// Kinds whose state is being lit or unlit (the rest: open, asleep, a face, up).
bool lightState(Kind k) {
  switch (k) {
    case Kind::House:
    case Kind::Windmill:
    case Kind::Lighthouse:
    case Kind::Window:
    case Kind::Buoy:
    case Kind::Car:
    case Kind::Bus:
    case Kind::StreetLamp:
    case Kind::Lamp:
    case Kind::Robot:
    case Kind::Lantern: return true;
    default: return false;
  }
}

// How readily each type is drawn when a kind offers several: markings,
// states and counts, which many kinds offer, less, the rarer parts,
// accessories and symbols more, so that no type takes over.
constexpr double kWeight[kDetailKinds] = {4.0, 0.65, 0.13, 1.7, 0.15, 4.0};
// How readily a kind is taken for a detail for each type it offers: one whose
// only detail is a marking or a count less readily; a state is taken as
// readily as ever where it is the kind's only change.
constexpr double kAppeal[kDetailKinds] = {2.0, 0.9, 1.1, 2.5, 0.25, 2.0};
// The appeal of a kind that offers a detail readily (see detailAppeal).
constexpr double kReadily = 1.5;

}  // namespace

const char* detailName(Detail d) {
  switch (d) {
    case Detail::Part: return "part missing";
    case Detail::Count: return "count";
    case Detail::State: return "state";
    case Detail::Accessory: return "accessory";
    case Detail::Marking: return "marking";
    case Detail::Symbol: return "symbol";
  }
  return "?";
}

uint8_t detailsOf(Kind k) { return row(k).details; }

int detailTypesOf(Kind k) {
  int n = 0;
  for (int d = 0; d < kDetailKinds; ++d) n += hasDetail(k, static_cast<Detail>(d));
  return n;
}

bool pickDetail(Kind k, Rng& rng, Detail& out) {
  double total = 0;
  for (int d = 0; d < kDetailKinds; ++d) total += hasDetail(k, static_cast<Detail>(d)) ? kWeight[d] : 0;
  if (total <= 0) return false;
  double x = rng.uniform(0, total);
  for (int d = 0; d < kDetailKinds; ++d) {
    if (!hasDetail(k, static_cast<Detail>(d))) continue;
    out = static_cast<Detail>(d);
    if (x < kWeight[d]) break;
    x -= kWeight[d];
  }
  return true;
}

double detailAppeal(Kind k) {
  double total = 0;
  for (int d = 0; d < kDetailKinds; ++d) total += hasDetail(k, static_cast<Detail>(d)) ? kAppeal[d] : 0;
  return std::min(1.0, total / kReadily);
}

void changeDetail(Item& item, Detail d) {
  switch (d) {
    case Detail::Part: item.parts ^= 1; break;
    case Detail::Count: item.count ^= 1; break;
    case Detail::State:
      if (lightState(item.kind))
        item.flags ^= kLit;
      else
        item.face ^= 1;
      break;
    case Detail::Accessory: item.parts ^= 2; break;
    case Detail::Marking: item.pattern ^= 1; break;
    case Detail::Symbol: item.pattern ^= 2; break;
  }
}

bool detailInSeason(Kind k, Detail d, uint8_t itemFlags) {
  return !(k == Kind::Pine && d == Detail::Accessory) || (itemFlags & kSnowy);
}

bool faceBox(Kind k, double box[4]) {
  const Row& r = row(k);
  if (r.face[0] == r.face[2]) return false;
  for (int i = 0; i < 4; ++i) box[i] = r.face[i];
  return true;
}

}  // namespace ts::levelgen
