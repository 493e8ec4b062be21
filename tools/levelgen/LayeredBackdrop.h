// A backdrop made of painters, each drawing one band of the picture (a sky, a
// row of hills, a wall) in one layer, plus ready-made painters for the bands
// that many themes share.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "tools/levelgen/Color.h"
#include "tools/levelgen/Scene.h"

namespace ts::levelgen {

using Painter = std::function<void(cairo_t*, const Light&)>;

class LayeredBackdrop : public Backdrop {
 public:
  LayeredBackdrop() = default;
  LayeredBackdrop(const LayeredBackdrop&) = delete;
  LayeredBackdrop& operator=(const LayeredBackdrop&) = delete;
  ~LayeredBackdrop() override;

  void add(int layer, Painter p) { painters_.push_back({layer, std::move(p)}); }
  // A layer is painted once, at the picture's own size, and copied from then
  // on: the copies of a level and every redraw of a difference share it.
  void draw(cairo_t* cr, int layer, const Light& light) const override;
  // The light comes from x: where the sun, the moon or the window is.
  void lightFrom(double x) { lightX_ = x; }
  std::optional<double> lightX() const override { return lightX_; }

 private:
  struct Entry {
    int layer;
    Painter paint;
  };
  void paintLayer(cairo_t* cr, int layer, const Light& light) const;

  std::vector<Entry> painters_;
  std::optional<double> lightX_;
  mutable std::mutex cacheMutex_;
  mutable std::array<cairo_surface_t*, kLayerCount> cache_{};
  mutable std::array<double, kLayerCount> cachedLightX_{};
};

namespace band {

// A vertical gradient over the rows y0..y1, full width.
Painter gradient(double y0, double y1, Rgb top, Rgb bottom);
// A soft halo and disc: the sun or the moon, low in the sky.
Painter sunDisc(double x, double y, double r, Rgb c, bool moon);
Painter stars(uint64_t seed, int count, double y1, Rgb c);
// Rolling hills: a smooth top edge around baseY, filled down to the bottom.
Painter hills(uint64_t seed, double baseY, double amplitude, int waves, Rgb top, Rgb bottom);
// Like hills, ploughed: furrows a shade darker follow the top edge down,
// closer together towards the horizon.
Painter furrowedHills(uint64_t seed, double baseY, double amplitude, int waves, Rgb top, Rgb bottom, Rgb furrow);
// Like hills, with a soft line along the edge: sea foam on a beach, snow on a bank.
Painter shore(uint64_t seed, double baseY, double amplitude, int waves, Rgb top, Rgb bottom, Rgb rim, double rimWidth);
// A far range of mountains standing on baseY, up to `height` above it, with
// snow on the highest peaks: pale with distance, in the air's own colour.
Painter mountains(uint64_t seed, double baseY, double height, Rgb c, Rgb snow);
// A mown lawn's stripes from y0 down to the bottom, each `width` wide at the
// bottom edge and narrowing towards a point far off at x `towards`.
Painter mowingStripes(double y0, double width, double towards, Rgb c, double alpha);
// A garden wall of brick from top down to base, with a coping along its top.
Painter gardenWall(uint64_t seed, double top, double base, Rgb brick);
// Snow over a band: drifts a shade bluer and a glitter of fine crystals,
// larger nearer the viewer.
Painter snowField(uint64_t seed, double y0, double y1, Rgb shade);
// A far row of trees seen as one silhouette (round or pointed crowns).
Painter treeLine(uint64_t seed, double baseY, double height, bool pointed, Rgb top, Rgb bottom);
// Open water from y0 down to y1, with glinting wave strokes.
Painter water(uint64_t seed, double y0, double y1, Rgb top, Rgb bottom, Rgb glint, int waves);
// Small strokes scattered over a band: grass blades, pebbles, speckles.
Painter flecks(uint64_t seed, double y0, double y1, int count, Rgb c, double alpha, double length);
// Slanted beams of light from the top (under the sea, through windows).
Painter rays(uint64_t seed, int count, Rgb c, double alpha);
// The course of a winding path or stream from the horizon (narrow, at xTop)
// down to the bottom edge (wide, at xBottom): where it runs, so that nothing
// that stands on dry land is put in a stream.
struct TrailCourse {
  double yTop = 0, xTop = 0, xBottom = 0, wTop = 0, wBottom = 0;
  double phase = 0, amplitude = 0, bends = 0;  // its winding, drawn from the seed
  static TrailCourse wind(uint64_t seed, double yTop, double xTop, double xBottom, double wTop, double wBottom);
  // Its middle and width at depth t (0 at the horizon, 1 at the bottom edge).
  double middle(double t) const;
  double width(double t) const;
  // Whether (x, y) lies on it or within `margin` of its banks.
  bool covers(double x, double y, double margin) const;
};
Painter trail(const TrailCourse& course, Rgb c, Rgb rim);
Painter trail(uint64_t seed, double yTop, double xTop, double xBottom, double wTop, double wBottom, Rgb c, Rgb rim);
// A darkening of the picture's corners that holds the eye in the middle.
Painter vignette(double alpha);

}  // namespace band
}  // namespace ts::levelgen
