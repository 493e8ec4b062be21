/*
 * Turns the compose functions into a fixed list of named themes. A NamedTheme holds a function and
 * optional swaps of object kinds; compose() runs the function, tells the resulting composer its
 * layout and applies the swaps, so several themes can share one backdrop. allThemes() builds the
 * objects once, on its first call, and hands out pointers to them.
 */
#include "tools/levelgen/themes/Themes.h"

namespace ts::levelgen {

namespace {

using Swaps = std::vector<std::pair<Kind, Kind>>;

// A theme: its compose function and, for a theme built on another's
// backdrops, the kinds it shows instead of that theme's.
class NamedTheme : public Theme {
 public:
  // The name is kept as a bare pointer, so it must outlive the theme; the string literals in the
  // list do.
  NamedTheme(const char* name, themes::ComposeFn fn, Swaps swaps = {})
      : name_(name), fn_(fn), swaps_(std::move(swaps)) {}
  const char* name() const override { return name_; }
  int layouts() const override { return themes::kLayouts; }
  std::unique_ptr<Composer> compose(const std::vector<Place>& spots, int layout, Rng& rng) const override {
    auto c = fn_(spots, layout, rng);
    c->setLayout(layout);
    // Swaps act on the finished composer, so the compose function neither knows about them nor
    // draws differently from rng because of them.
    if (!swaps_.empty()) c->substitute(swaps_);
    return c;
  }

 private:
  const char* name_;
  themes::ComposeFn fn_;
  Swaps swaps_;
};

}  // namespace

const std::vector<const Theme*>& allThemes() {
  using K = Kind;
  // Entries without swaps show a compose function's own kinds; the others borrow one and replace
  // some. Two sources may share a target, as Cow and Flower both become Pumpkin in the pumpkin
  // patch, but within each entry no target is also a source, so one swap cannot feed another.
  static const NamedTheme list[] = {
      {"meadow farm", themes::farm},
      {"beach", themes::beach},
      {"under the sea", themes::underSea},
      {"night sky", themes::nightSky},
      {"city street", themes::cityStreet},
      {"kitchen", themes::kitchen},
      {"living room", themes::livingRoom},
      {"garden", themes::garden},
      {"forest", themes::forest},
      {"winter village", themes::winterVillage},
      {"harbour", themes::harbour},
      {"toy shelf", themes::toyShelf},
      {"orchard",
       themes::farm,
       {{K::Cow, K::Crate},
        {K::Sheep, K::Barrel},
        {K::Pumpkin, K::Bucket},
        {K::Duck, K::Rabbit},
        {K::Mushroom, K::Hedgehog},
        {K::Windmill, K::Barn},
        {K::Kite, K::Bird}}},
      {"pumpkin patch",
       themes::farm,
       {{K::Cow, K::Pumpkin},
        {K::Sheep, K::HayBale},
        {K::Flower, K::Pumpkin},
        {K::Tulip, K::Sunflower},
        {K::Duck, K::Chicken},
        {K::Windmill, K::Silo},
        {K::Balloon, K::Bird}}},
      {"campsite",
       themes::forest,
       {{K::Mushroom, K::Tent},
        {K::Fern, K::Lantern},
        {K::Snail, K::Barrel},
        {K::Ladybug, K::Crate},
        {K::Flower, K::Rock},
        {K::Hedgehog, K::Bicycle},
        {K::Owl, K::Bird}}},
      {"park",
       themes::garden,
       {{K::Snail, K::Ball},
        {K::Ladybug, K::Duck},
        {K::Mushroom, K::Cat},
        {K::Hedgehog, K::Rabbit},
        {K::Bee, K::Kite},
        {K::Birdhouse, K::Lantern},
        {K::PottedPlant, K::Bucket}}},
      {"bakery",
       themes::kitchen,
       {{K::Pot, K::Cake},
        {K::Pan, K::Cup},
        {K::Books, K::Candle},
        {K::PottedPlant, K::FruitBowl},
        {K::Bottle, K::Vase},
        {K::Bucket, K::Crate},
        {K::Ball, K::Present}}},
      {"nursery",
       themes::toyShelf,
       {{K::Robot, K::Teddy}, {K::Rocket, K::Books}, {K::Dice, K::Cup}, {K::Rings, K::Vase}, {K::Top, K::Candle}}},
      {"snowy forest",
       themes::winterVillage,
       {{K::House, K::Pine},
        {K::StreetLamp, K::Pine},
        {K::Present, K::Rabbit},
        {K::Sled, K::Hedgehog},
        {K::Lantern, K::Birdhouse}}},
      {"coral reef",
       themes::underSea,
       {{K::Chest, K::Coral},
        {K::Anchor, K::Turtle},
        {K::Shell, K::Crab},
        {K::Bubbles, K::Fish},
        {K::Rock, K::Seaweed}}},
      {"rocky cove",
       themes::beach,
       {{K::Umbrella, K::Rock},
        {K::Sandcastle, K::Crab},
        {K::Bucket, K::Shell},
        {K::BeachBall, K::Starfish},
        {K::Chest, K::Lifebuoy}}},
  };
  // This must come after the array it points into. Both are static, so the pointers stay valid
  // between calls.
  static const std::vector<const Theme*> themes = [] {
    std::vector<const Theme*> v;
    // The loop variable has to be a reference: the address of a copy would dangle after each turn.
    for (const auto& t : list) v.push_back(&t);
    return v;
  }();
  return themes;
}

}  // namespace ts::levelgen
