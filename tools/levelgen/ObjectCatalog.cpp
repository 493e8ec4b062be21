/*
 * Keeps a table of drawing functions and traits by kind, and draws a single item with it. drawItem
 * adapts the scene's light to the item and works out how much haze lies over it, then calls
 * drawShape directly or through an off-screen group. drawShape maps the item's position, size and
 * mirroring onto the common grid of the drawings, adds a contact shadow where the drawing brings
 * none, and calls the function from the table. Which drawings bring their own shadow is measured
 * once, on first need, and remembered.
 */
#include "tools/levelgen/ObjectCatalog.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>

#include "tools/levelgen/KindTable.h"
#include "tools/levelgen/Painter.h"
#include "tools/levelgen/objects/ObjectArt.h"

namespace ts::levelgen {

namespace {

// The kind is stored beside its info so that the order of the rows can be checked at compile time;
// lookups go by position and don't read it.
struct Entry {
  Kind kind;
  KindInfo info;
};

// name, drawing, shapes, mirror shows, main colour covers it, natural size
constexpr Entry kEntries[] = {
    {Kind::Tree, {"tree", art::tree, 3, false, true, 1.35}},
    {Kind::Pine, {"pine", art::pine, 2, false, true, 1.35}},
    {Kind::Bush, {"bush", art::bush, 3, false, true, 1.0}},
    {Kind::Flower, {"flower", art::flower, 3, false, true, 0.7}},
    {Kind::Tulip, {"tulip", art::tulip, 2, false, true, 0.7}},
    {Kind::Sunflower, {"sunflower", art::sunflower, 1, false, true, 0.95}},
    {Kind::Mushroom, {"mushroom", art::mushroom, 3, false, true, 0.6}},
    {Kind::Fern, {"fern", art::fern, 1, false, true, 0.85}},
    {Kind::Seaweed, {"seaweed", art::seaweed, 2, false, true, 1.1}},
    {Kind::Grass, {"grass", art::grass, 1, false, true, 0.5}},
    {Kind::PottedPlant, {"potted plant", art::pottedPlant, 3, false, false, 0.85}},
    {Kind::PalmTree, {"palm tree", art::palmTree, 1, true, true, 1.7}},
    {Kind::Cow, {"cow", art::cow, 2, true, false, 1.0}},
    {Kind::Sheep, {"sheep", art::sheep, 1, true, false, 0.85}},
    {Kind::Chicken, {"chicken", art::chicken, 1, true, true, 0.6}},
    {Kind::Bird, {"bird", art::bird, 2, true, true, 0.6}},
    {Kind::Owl, {"owl", art::owl, 2, false, true, 0.75}},
    {Kind::Fox, {"fox", art::fox, 1, true, true, 0.85}},
    {Kind::Rabbit, {"rabbit", art::rabbit, 2, true, true, 0.6}},
    {Kind::Hedgehog, {"hedgehog", art::hedgehog, 1, true, true, 0.6}},
    {Kind::Cat, {"cat", art::cat, 2, true, true, 0.75}},
    {Kind::Duck, {"duck", art::duck, 1, true, true, 0.65}},
    {Kind::Butterfly, {"butterfly", art::butterfly, 2, false, true, 0.5}},
    {Kind::Bee, {"bee", art::bee, 1, true, false, 0.45}},
    {Kind::Ladybug, {"ladybug", art::ladybug, 3, false, true, 0.45}},
    {Kind::Snail, {"snail", art::snail, 1, true, true, 0.5}},
    {Kind::Fish, {"fish", art::fish, 3, true, true, 0.75}},
    {Kind::Jellyfish, {"jellyfish", art::jellyfish, 2, false, true, 0.85}},
    {Kind::Crab, {"crab", art::crab, 2, false, true, 0.65}},
    {Kind::Turtle, {"turtle", art::turtle, 1, true, true, 0.95}},
    {Kind::Gull, {"gull", art::gull, 2, true, false, 0.7}},
    {Kind::House, {"house", art::house, 3, true, true, 1.45}},
    {Kind::Barn, {"barn", art::barn, 2, false, true, 1.6}},
    {Kind::Windmill, {"windmill", art::windmill, 2, false, true, 1.7}},
    {Kind::Lighthouse, {"lighthouse", art::lighthouse, 2, false, true, 1.8}},
    {Kind::Birdhouse, {"birdhouse", art::birdhouse, 2, false, true, 0.85}},
    {Kind::Tent, {"tent", art::tent, 2, false, true, 1.25}},
    {Kind::Silo, {"silo", art::silo, 1, false, true, 1.55}},
    {Kind::Window, {"window", art::window, 3, false, false, 1.0}},
    {Kind::Cloud, {"cloud", art::cloud, 2, false, false, 1.6}},
    {Kind::Sun, {"sun", art::sun, 2, false, true, 1.3}},
    {Kind::Moon, {"moon", art::moon, 2, true, false, 1.2}},
    {Kind::Star, {"star", art::star, 2, false, true, 0.6}},
    {Kind::Planet, {"planet", art::planet, 2, true, true, 0.95}},
    {Kind::Balloon, {"balloon", art::balloon, 2, false, true, 1.1}},
    {Kind::Kite, {"kite", art::kite, 1, true, true, 0.85}},
    {Kind::Rocket, {"rocket", art::rocket, 2, false, false, 1.0}},
    {Kind::Snowflake, {"snowflake", art::snowflake, 2, false, false, 0.5}},
    {Kind::Bubbles, {"bubbles", art::bubbles, 2, true, false, 0.6}},
    {Kind::Firefly, {"firefly", art::firefly, 1, false, false, 0.35}},
    {Kind::Sailboat, {"sailboat", art::sailboat, 2, true, false, 1.15}},
    {Kind::Buoy, {"buoy", art::buoy, 2, false, true, 0.75}},
    {Kind::Lifebuoy, {"lifebuoy", art::lifebuoy, 2, false, true, 0.7}},
    {Kind::Shell, {"shell", art::shell, 2, true, true, 0.55}},
    {Kind::Starfish, {"starfish", art::starfish, 2, false, true, 0.6}},
    {Kind::Coral, {"coral", art::coral, 3, false, true, 0.95}},
    {Kind::Rock, {"rock", art::rock, 2, false, true, 0.85}},
    {Kind::Chest, {"chest", art::chest, 2, false, true, 0.85}},
    {Kind::Anchor, {"anchor", art::anchor, 1, false, true, 0.85}},
    {Kind::Barrel, {"barrel", art::barrel, 1, false, true, 0.75}},
    {Kind::Crate, {"crate", art::crate, 2, false, true, 0.8}},
    {Kind::Umbrella, {"umbrella", art::umbrella, 2, false, true, 1.15}},
    {Kind::BeachBall, {"beach ball", art::beachBall, 2, true, true, 0.55}},
    {Kind::Bucket, {"bucket", art::bucket, 1, true, true, 0.6}},
    {Kind::Sandcastle, {"sandcastle", art::sandcastle, 3, true, false, 0.95}},
    {Kind::HayBale, {"hay bale", art::hayBale, 2, true, true, 0.8}},
    {Kind::Pumpkin, {"pumpkin", art::pumpkin, 2, false, true, 0.65}},
    {Kind::Fence, {"fence", art::fence, 2, false, true, 0.95}},
    {Kind::Car, {"car", art::car, 2, true, true, 1.0}},
    {Kind::Bus, {"bus", art::bus, 1, true, true, 1.45}},
    {Kind::Bicycle, {"bicycle", art::bicycle, 2, true, false, 0.85}},
    {Kind::StreetLamp, {"street lamp", art::streetLamp, 2, false, false, 1.3}},
    {Kind::Bench, {"bench", art::bench, 2, false, true, 0.95}},
    {Kind::Hydrant, {"hydrant", art::hydrant, 1, false, true, 0.6}},
    {Kind::Mailbox, {"mailbox", art::mailbox, 1, true, true, 0.75}},
    {Kind::TrashCan, {"trash can", art::trashCan, 1, false, true, 0.7}},
    {Kind::Sign, {"sign", art::sign, 3, false, true, 0.95}},
    {Kind::Jar, {"jar", art::jar, 3, false, true, 0.8}},
    {Kind::Bottle, {"bottle", art::bottle, 2, false, true, 0.85}},
    {Kind::Pot, {"pot", art::pot, 2, false, true, 0.95}},
    {Kind::Pan, {"pan", art::pan, 2, true, true, 0.95}},
    {Kind::Kettle, {"kettle", art::kettle, 1, true, true, 0.9}},
    {Kind::Cup, {"cup", art::cup, 2, true, true, 0.7}},
    {Kind::Plate, {"plate", art::plate, 3, false, false, 0.9}},
    {Kind::FruitBowl, {"fruit bowl", art::fruitBowl, 2, false, false, 1.0}},
    {Kind::Fruit, {"fruit", art::fruit, 5, true, false, 0.55}},
    {Kind::Clock, {"clock", art::clock, 4, false, false, 0.95}},
    {Kind::Lamp, {"lamp", art::lamp, 2, false, true, 1.1}},
    {Kind::Frame, {"picture", art::frame, 4, false, false, 1.1}},
    {Kind::Books, {"books", art::books, 3, false, false, 1.0}},
    {Kind::Vase, {"vase", art::vase, 3, false, true, 0.9}},
    {Kind::Cushion, {"cushion", art::cushion, 3, false, true, 0.9}},
    {Kind::Candle, {"candle", art::candle, 2, false, false, 0.75}},
    {Kind::Cake, {"cake", art::cake, 2, false, true, 0.95}},
    {Kind::Block, {"block", art::block, 3, false, true, 0.8}},
    {Kind::Ball, {"ball", art::ball, 3, false, true, 0.8}},
    {Kind::Teddy, {"teddy", art::teddy, 2, false, true, 1.0}},
    {Kind::ToyCar, {"toy car", art::toyCar, 1, true, true, 0.85}},
    {Kind::Top, {"top", art::top, 2, false, true, 0.8}},
    {Kind::Robot, {"robot", art::robot, 3, false, true, 1.0}},
    {Kind::Drum, {"drum", art::drum, 2, false, true, 0.9}},
    {Kind::Train, {"train", art::train, 1, true, true, 1.0}},
    {Kind::Rings, {"rings", art::rings, 3, false, false, 0.9}},
    {Kind::Dice, {"dice", art::dice, 6, false, false, 0.7}},
    {Kind::Snowman, {"snowman", art::snowman, 3, false, false, 1.0}},
    {Kind::Present, {"present", art::present, 2, false, true, 0.8}},
    {Kind::Sled, {"sled", art::sled, 1, true, true, 0.9}},
    {Kind::Lantern, {"lantern", art::lantern, 2, false, true, 0.8}},
    {Kind::PicnicCloth, {"picnic cloth", art::picnicCloth, 2, true, true, 1.3}},
    {Kind::Basket, {"basket", art::basket, 2, false, true, 0.8}},
};

// kindInfo uses the enum value as the row number, so a swapped or missing row would hand out
// another kind's drawing. A new kind therefore needs its row at the same place as in the enum.
static_assert(oneRowPerKindInOrder(kEntries), "one row for every kind, in the order of Kind");

}  // namespace

// The reference points into the constant table and stays valid for the whole run. Kind::Count
// would index one past the last row, and the assert guards against that only in builds that keep
// asserts.
const KindInfo& kindInfo(Kind k) {
  assert(k < Kind::Count && "Count is no kind");
  return kEntries[static_cast<size_t>(k)].info;
}

namespace {
// Width of the shadow table below. It must be at least the largest shape count in kEntries, which
// is 6 for the dice; shapes past the eighth would share the last column's answer.
constexpr int kMostVariants = 8;

// Whether the kind's drawing (in this shape) lays its own contact shadow,
// found once by drawing every kind aside.
bool castsOwnShadow(const Item& item) {
  // A static local is initialised on the first call only, so the trial drawings run once and later
  // calls are plain lookups. The trial calls the drawings directly: going through drawShape would
  // re-enter this function while its table is still being built.
  static const auto table = [] {
    std::array<std::array<bool, kMostVariants>, static_cast<size_t>(Kind::Count)> t{};
    // Sixteen pixels are enough, because only the shadow counter is read and the picture is thrown
    // away.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(s);
    for (size_t k = 0; k < t.size(); ++k)
      for (int v = 0; v < kMostVariants; ++v) {
        Item probe;
        // Wrapping fills the columns beyond a kind's last shape. With 3 shapes, v from 0 to 7
        // draws shapes 0, 1, 2, 0, 1, 2, 0, 1, so no drawing is asked for a shape its row doesn't
        // list.
        probe.kind = static_cast<Kind>(k), probe.variant = v % kindInfo(probe.kind).variants;
        const int before = paint::groundShadowsDrawn();
        kindInfo(probe.kind).draw(cr, probe, Light{});
        // A counter that has risen since before the call means this drawing laid at least one
        // ground shadow itself.
        t[k][static_cast<size_t>(v)] = paint::groundShadowsDrawn() > before;
      }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return t;
  }();
  // Clamping keeps a negative or too large variant inside the row.
  return table[static_cast<size_t>(item.kind)][static_cast<size_t>(std::clamp(item.variant, 0, kMostVariants - 1))];
}

// The share of the air's colour a standing thing takes at its base's depth.
double hazeOf(const Item& item, const Light& light) {
  // Things that hang, fly or float take no haze here, since their height in the picture doesn't
  // tell how far away they are.
  if (light.hazeAmount <= 0 || !light.standing || item.layer == kAirLayer) return 0;
  // Depth is read from the base, 0 at nearY and 1 at horizonY. With nearY 400, horizonY 200, y
  // 253.5 and size 50, the base is at 300 and t is 0.5. The lower bound of 1 prevents a division
  // by zero when the two lines meet.
  const double t = (light.nearY - (item.y + item.size * 0.93)) / std::max(1.0, light.nearY - light.horizonY);
  // The clamp must come before the power, as a negative t with a fractional exponent gives NaN.
  // The exponent holds haze back in the foreground: t of 0.5 takes about a third of hazeAmount,
  // not half.
  return light.hazeAmount * std::pow(std::clamp(t, 0.0, 1.0), 1.6);
}

void drawShape(cairo_t* cr, const Item& item, const Light& light) {
  cairo_save(cr);
  cairo_translate(cr, item.x + 0.5, item.y + 0.5);
  // Drawings use a grid whose half-extent is 20 units around the item's centre. Size 50 gives a
  // scale of 2.5, so the shadow at 18.5 lands 46.25 pixels below the centre. Size must not be
  // zero, since cairo rejects a scale that can't be inverted and the context stays in error.
  const double s = item.size / 20.0;
  // Scaling after the translation makes the flip turn about the item's own centre.
  cairo_scale(cr, item.mirrored ? -s : s, s);
  // cairo_save doesn't cover the current path, so leftovers from earlier drawing would otherwise
  // join this object's first shape.
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A thing that stands and lays no shadow of its own gets one under its middle.
  if ((light.standing || light.afloat) && !castsOwnShadow(item)) paint::groundShadow(cr, 0, 18.5, 11, 2.2, light);
  // Comes after the shadow, so the object covers the part of it that it overlaps.
  kindInfo(item.kind).draw(cr, item, light);
  cairo_restore(cr);
}
}  // namespace

void drawItem(cairo_t* cr, const Item& item, const Light& sceneLight) {
  Light light = sceneLight;
  // Both flags are set anew from the item, whatever the scene's light held. Standing wins when an
  // item is marked as both, so at most one of the two is true.
  light.standing = (item.flags & kOnSurface) != 0;
  light.afloat = !light.standing && (item.flags & kAfloat) != 0;
  // Needs to be a named object: it lives until the function returns and so spans both the direct
  // and the veiled drawing.
  const paint::LightScope scope(light.fromX);
  const double haze = hazeOf(item, light);
  // Under one percent the veil would hardly show, so near things skip the cost of a group.
  if (haze < 0.01) {
    drawShape(cr, item, light);
    return;
  }
  // A far thing is drawn aside, then veiled in the air's colour where it paints.
  cairo_save(cr);
  // The clip limits the group to the item's surroundings instead of the whole picture. The reach
  // has to cover everything the drawing paints, shadow included, or its edges are cut off.
  const double r = drawingReach(item);
  cairo_rectangle(cr, item.x - r, item.y - r, 2 * r, 2 * r);
  cairo_clip(cr);
  cairo_push_group(cr);
  drawShape(cr, item, light);
  // Popping the group passes ownership of the pattern to this function, which releases it once
  // both passes are done.
  cairo_pattern_t* shape = cairo_pop_group(cr);
  cairo_set_source(cr, shape);
  cairo_paint(cr);
  paint::color(cr, light.haze, haze);
  // The drawing's own alpha serves as the mask, so the haze follows its outline and soft edges. At
  // haze 0.3 a solid pixel takes 30 percent of the air's colour, a half-transparent one is veiled
  // at 0.15, and an empty one stays untouched.
  cairo_mask(cr, shape);
  cairo_pattern_destroy(shape);
  // Also lifts the clip, which would otherwise cut off the items drawn next.
  cairo_restore(cr);
}

}  // namespace ts::levelgen
