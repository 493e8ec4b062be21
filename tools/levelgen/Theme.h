// A theme draws a family of pictures (a beach, a kitchen...). For each level
// it makes a Composer that knows that one picture's layout.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "tools/levelgen/Edit.h"
#include "tools/levelgen/Rng.h"
#include "tools/levelgen/Scene.h"

namespace ts::levelgen {

struct Place {
  double x = 0, y = 0;  // copy pixels
};

class Composer {
 public:
  virtual ~Composer() = default;
  // The backdrop and the light, without objects.
  virtual Scene base() const = 0;
  // An object centred on p that belongs there and can show the edit; nothing
  // when no such object fits the place.
  virtual std::optional<Item> anchor(Place p, EditKind edit, Rng& rng) const = 0;
  // The rest of the picture's objects, clear of the anchors' own room.
  virtual void fill(std::vector<Item>& items, const std::vector<Item>& anchors, Rng& rng) const = 0;
  // Colours the object may take when it is recoloured, likeliest first
  // (natural colours of its kind, then the picture's palette).
  virtual std::vector<Rgb> recolours(const Item& item, Rng& rng) const = 0;
};

class Theme {
 public:
  virtual ~Theme() = default;
  virtual const char* name() const = 0;
  // `spots` are the places of the five differences (and of moved objects'
  // second place), so that the layout can offer each a fitting object.
  virtual std::unique_ptr<Composer> compose(const std::vector<Place>& spots, Rng& rng) const = 0;
};

const std::vector<const Theme*>& allThemes();

}  // namespace ts::levelgen
