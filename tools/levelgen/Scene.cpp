#include "tools/levelgen/Scene.h"

#include <algorithm>

#include "tools/levelgen/ObjectCatalog.h"
#include "tools/levelgen/PackGeometry.h"

namespace ts::levelgen {

Light sceneLight(const Scene& scene) {
  Light light = scene.light;
  if (const auto x = scene.backdrop ? scene.backdrop->lightX() : std::nullopt)
    light.fromX = std::clamp((*x - kCopyWidth / 2.0) / (kCopyWidth * 0.42), -1.0, 1.0);
  return light;
}

namespace {
// The air between the viewer and the horizon veils the far land: a soft band
// of the air's colour over the horizon, under the far objects (which take
// their own veil by their depth).
void hazeBand(cairo_t* cr, const Light& light) {
  if (light.hazeAmount <= 0) return;
  const double y = light.horizonY, a = light.hazeAmount * 0.8;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - 30, 0, y + 60);
  cairo_pattern_add_color_stop_rgba(p, 0, light.haze.r, light.haze.g, light.haze.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.36, light.haze.r, light.haze.g, light.haze.b, a);
  cairo_pattern_add_color_stop_rgba(p, 1, light.haze.r, light.haze.g, light.haze.b, 0);
  cairo_rectangle(cr, 0, y - 30, kCopyWidth, 90);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}
}  // namespace

void renderScene(cairo_t* cr, const Scene& scene) {
  const Light light = sceneLight(scene);
  std::vector<const Item*> order;
  order.reserve(scene.items.size());
  for (const auto& it : scene.items) order.push_back(&it);
  std::stable_sort(order.begin(), order.end(), [](const Item* a, const Item* b) {
    if (a->layer != b->layer) return a->layer < b->layer;
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->order < b->order;
  });
  size_t next = 0;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (scene.backdrop) {
      cairo_save(cr);
      scene.backdrop->draw(cr, layer, light);
      if (layer == kFarLayer) hazeBand(cr, light);
      cairo_restore(cr);
    }
    while (next < order.size() && order[next]->layer == layer) drawItem(cr, *order[next++], light);
  }
}

}  // namespace ts::levelgen
