// One copy of a level's picture: the theme's backdrop, the light and the objects.
#pragma once
#include <cairo.h>

#include <memory>
#include <optional>
#include <vector>

#include "tools/levelgen/Item.h"

namespace ts::levelgen {

// The parts of a picture that are not objects (sky, hills, walls, shelves),
// drawn layer by layer beneath each layer's objects. Never edited.
class Backdrop {
 public:
  virtual ~Backdrop() = default;
  virtual void draw(cairo_t* cr, int layer, const Light& light) const = 0;
  // Where across the picture its light comes from (the sun, the moon, a
  // window), in copy pixels; nothing for a light from nowhere in particular.
  virtual std::optional<double> lightX() const { return std::nullopt; }
};

struct Scene {
  std::shared_ptr<const Backdrop> backdrop;
  Light light;
  std::vector<Item> items;
};

// The scene's light as its objects see it: from the backdrop's sun or window.
Light sceneLight(const Scene& scene);
// Draws the scene into cr in copy pixels (0..480, 0..296), objects far to near.
void renderScene(cairo_t* cr, const Scene& scene);

}  // namespace ts::levelgen
