// The drawing of every kind of object, in its unit box (see ObjectCatalog.h).
#pragma once
#include <cairo.h>

#include "tools/levelgen/Item.h"

namespace ts::levelgen::art {

// Every drawing has the same signature (see DrawFn).
#define TS_ART(name) void name(cairo_t* cr, const Item& it, [[maybe_unused]] const Light& light)
// Plants.cpp
TS_ART(tree);
// Draws itself again at a smaller scale for the young pines at its foot. The copy it passes has
// count and parts cleared, which is what ends the calls.
TS_ART(pine);
TS_ART(bush);
TS_ART(flower);
TS_ART(tulip);
TS_ART(sunflower);
TS_ART(mushroom);
TS_ART(fern);
TS_ART(seaweed);
// Has no ground shadow and doesn't read light at all, a case the maybe_unused in the macro allows
// for.
TS_ART(grass);
TS_ART(pottedPlant);
TS_ART(palmTree);
// Animals.cpp
TS_ART(cow);
TS_ART(sheep);
TS_ART(chicken);
// Besides the usual route, bush calls this directly with an Item built on the spot, which sets
// kind, variant, seed and three colours and leaves the other fields at their defaults.
TS_ART(bird);
TS_ART(owl);
TS_ART(fox);
TS_ART(rabbit);
TS_ART(hedgehog);
// fence passes this function to drawGuest to seat a cat on its rail, so a change here shows there
// too.
TS_ART(cat);
TS_ART(duck);
TS_ART(gull);
// SmallCreatures.cpp
TS_ART(butterfly);
TS_ART(bee);
TS_ART(ladybug);
TS_ART(snail);
TS_ART(fish);
TS_ART(jellyfish);
TS_ART(crab);
TS_ART(turtle);
// Buildings.cpp
TS_ART(house);
TS_ART(barn);
TS_ART(windmill);
TS_ART(lighthouse);
TS_ART(birdhouse);
TS_ART(tent);
TS_ART(silo);
TS_ART(window);
// Sky.cpp
TS_ART(cloud);
TS_ART(sun);
TS_ART(moon);
// Hides paint::star inside this namespace, even under a using directive. Drawings that want the
// plain star shape must write paint::star in full.
TS_ART(star);
TS_ART(planet);
TS_ART(balloon);
TS_ART(kite);
TS_ART(rocket);
TS_ART(snowflake);
TS_ART(bubbles);
TS_ART(firefly);
// Shore.cpp
TS_ART(sailboat);
TS_ART(buoy);
TS_ART(lifebuoy);
TS_ART(shell);
TS_ART(starfish);
TS_ART(coral);
TS_ART(rock);
TS_ART(chest);
TS_ART(anchor);
TS_ART(barrel);
TS_ART(crate);
// Outdoors.cpp
TS_ART(umbrella);
TS_ART(beachBall);
TS_ART(bucket);
TS_ART(sandcastle);
TS_ART(hayBale);
TS_ART(pumpkin);
TS_ART(fence);
// Street.cpp
TS_ART(car);
TS_ART(bus);
TS_ART(bicycle);
TS_ART(streetLamp);
TS_ART(bench);
TS_ART(hydrant);
TS_ART(mailbox);
TS_ART(trashCan);
TS_ART(sign);
// Kitchen.cpp
TS_ART(jar);
TS_ART(bottle);
TS_ART(pot);
TS_ART(pan);
TS_ART(kettle);
TS_ART(cup);
TS_ART(plate);
TS_ART(fruitBowl);
TS_ART(fruit);
TS_ART(cake);
// Home.cpp
TS_ART(clock);
TS_ART(lamp);
TS_ART(frame);
TS_ART(books);
TS_ART(vase);
TS_ART(cushion);
TS_ART(candle);
// Toys.cpp
TS_ART(block);
TS_ART(ball);
TS_ART(teddy);
TS_ART(toyCar);
TS_ART(top);
TS_ART(robot);
TS_ART(drum);
TS_ART(train);
TS_ART(rings);
TS_ART(dice);
// Winter.cpp
TS_ART(snowman);
TS_ART(present);
TS_ART(sled);
TS_ART(lantern);
// Picnic.cpp
TS_ART(picnicCloth);
TS_ART(basket);

}  // namespace ts::levelgen::art
