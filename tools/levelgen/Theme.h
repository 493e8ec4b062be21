// A theme draws a family of pictures (a beach, a kitchen...). For each level
// it makes a Composer that knows that one picture's layout.
#pragma once
#include <memory>
#include <optional>
#include <utility>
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
  // Colours the object may take when it is recoloured: its kind's natural
  // colours in this picture's light, likeliest first.
  virtual std::vector<Rgb> recolours(const Item& item, Rng& rng) const = 0;
  // The main colours the kind takes in this picture: its declared palette.
  virtual std::vector<Rgb> naturalColours(Kind k) const = 0;
  // What holds objects at (x, y) in this picture: a mask of Support bits.
  virtual uint16_t supportAt(double x, double y) const = 0;
  // The picture's scale at height y: screen pixels per metre in the world.
  virtual double pixelsPerMetre(double y) const = 0;
  // The theme's layout this picture uses (0, 1, 2...).
  virtual int layout() const { return 0; }
  virtual void setLayout(int) {}
  // Another theme built on this one's backdrops stages its own kinds: each
  // `from` kind the picture would show becomes the `to` kind.
  virtual void substitute(const std::vector<std::pair<Kind, Kind>>&) {}
  // Where the level lies on the difficulty curve (0 first, 1 last): later
  // pictures are busier and their spot objects smaller.
  // The seed varies which of the theme's kinds the level favours.
  virtual void setProgress(double, uint64_t) {}
};

class Theme {
 public:
  virtual ~Theme() = default;
  virtual const char* name() const = 0;
  // `spots` are the places of the five differences (and of moved objects'
  // second place), so that the layout can offer each a fitting object.
  virtual std::unique_ptr<Composer> compose(const std::vector<Place>& spots, int layout, Rng& rng) const = 0;
  virtual int layouts() const = 0;
};

const std::vector<const Theme*>& allThemes();

}  // namespace ts::levelgen
