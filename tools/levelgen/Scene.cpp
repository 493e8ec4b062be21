#include "tools/levelgen/Scene.h"

#include <algorithm>

#include "tools/levelgen/ObjectCatalog.h"

namespace ts::levelgen {

void renderScene(cairo_t* cr, const Scene& scene) {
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
      scene.backdrop->draw(cr, layer, scene.light);
      cairo_restore(cr);
    }
    while (next < order.size() && order[next]->layer == layer) drawItem(cr, *order[next++], scene.light);
  }
}

}  // namespace ts::levelgen
