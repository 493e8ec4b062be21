// A view shows a region of the room scaled into a port of the 480 x 800 screen.
//
// View 0 is the camera: the unmagnified screen, drawn first (by default the
// region (0, 0, 480, 800) into the whole screen; a scrolled screen moves its
// region). Views 1 to 7 are overlays, drawn over it in order while visible (the
// magnifier's two zoom views). A pointer inside a visible overlay's port acts at
// the room point that the port shows there; elsewhere it goes through view 0.
// Every screen start resets the views to this default.
#pragma once
#include <array>

#include "engine/Types.h"

namespace ts {

struct View {
  bool visible = false;
  RectD region{0, 0, kScreenW, kScreenH};
  RectD port{0, 0, kScreenW, kScreenH};
  friend bool operator==(const View&, const View&) = default;

  // Room point shown at screen point (sx, sy) of the port.
  Vec2 toRoom(double sx, double sy) const {
    return {region.x + (sx - port.x) * region.w / port.w, region.y + (sy - port.y) * region.h / port.h};
  }
};

inline constexpr int kViewCount = 8;
using Views = std::array<View, kViewCount>;

inline Views defaultViews() {
  Views v{};
  v[0].visible = true;
  return v;
}

// The room point under screen point (sx, sy), through the topmost visible
// overlay whose port holds it, else through view 0.
inline Vec2 mapPointer(const Views& views, double sx, double sy) {
  for (int i = kViewCount - 1; i >= 1; --i)
    if (views[i].visible && views[i].port.contains(sx, sy)) return views[i].toRoom(sx, sy);
  return views[0].toRoom(sx, sy);
}

}  // namespace ts
