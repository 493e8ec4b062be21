#include "RuntimeFixture.h"

#include "engine/View.h"

namespace ts::test {
namespace {

// The magnifier's two 2x views: regions 240 x 148 of each copy into 480 x 296 ports.
Views magnifier(double rx, double ry) {
  Views v = defaultViews();
  v[1] = {true, {rx, ry, 240, 148}, {0, 8, 480, 296}};
  v[2] = {true, {rx, ry + 304, 240, 148}, {0, 312, 480, 296}};
  return v;
}

TEST(PointerMapping, ThroughTheOverlayPortItLiesIn) {
  const Views v = magnifier(100, 50);
  struct Case {
    double sx, sy, rx, ry;
  } cases[] = {
      {0, 8, 100, 50},       // port 1 corner: region 1 corner
      {478, 300, 339, 196},  // x = 100 + 478/2, y = 50 + 292/2
      {200, 400, 200, 398},  // port 2: 100 + 100, 354 + 44
      {240, 4, 240, 4},      // above the pictures: its own point
      {240, 308, 240, 308},  // the strip between the pictures
      {240, 700, 240, 700},  // the HUD
  };
  for (const Case& c : cases) {
    const Vec2 p = mapPointer(v, c.sx, c.sy);
    EXPECT_DOUBLE_EQ(p.x, c.rx) << c.sx << "," << c.sy;
    EXPECT_DOUBLE_EQ(p.y, c.ry) << c.sx << "," << c.sy;
  }
}

TEST(PointerMapping, HiddenOverlaysAndAScrolledCamera) {
  Views v = magnifier(0, 8);
  v[1].visible = v[2].visible = false;
  v[0].region.y = 250;  // a list scrolled down by 250
  const Vec2 p = mapPointer(v, 100, 100);
  EXPECT_DOUBLE_EQ(p.x, 100);
  EXPECT_DOUBLE_EQ(p.y, 350);
}

class ViewInput : public RuntimeTest {};

TEST_F(ViewInput, HitTestsUseTheMappedPointAndTheRawOneStaysAvailable) {
  rt.defineObject<Tracer>("spot", std::string("spot"), 0, RectD{330, 190, 20, 20});
  rt.defineRoom({"r1", 480, 800, {}, {{"spot", 0, 0}}});
  rt.setFirstRoom("r1");
  rt.start();
  rt.views() = magnifier(100, 50);
  // Screen (480, 296) shows room (340, 194) through view 1.
  frames(1, 479, 296, true);
  frames(1, 479, 296, false);
  EXPECT_EQ(traced("release"), (std::vector<std::string>{"spot"}));
  EXPECT_DOUBLE_EQ(rt.pointer().x, 339.5);
  EXPECT_DOUBLE_EQ(rt.pointer().screenX, 479);
  EXPECT_DOUBLE_EQ(rt.pointer().deviceX, 479);
  const auto views = rt.state()["views"];
  EXPECT_EQ(views[1]["region"], (nlohmann::json{100, 50, 240, 148}));
  EXPECT_EQ(views[2]["port"], (nlohmann::json{0, 312, 480, 296}));
}

}  // namespace
}  // namespace ts::test
