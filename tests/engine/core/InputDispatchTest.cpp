/*
 * Checks which instances the pointer and the back key reach, and in what order. Input events come
 * from the difference between one frame and the next, so the tests feed pointer positions and
 * button states frame by frame and then read the shared trace. The room starts empty, and each
 * test places what it needs. Events of an instance's own go by depth, nearest first, while global
 * ones follow creation order.
 */
#include <SDL.h>

#include "RuntimeFixture.h"

namespace ts::test {
namespace {

class InputDispatch : public RuntimeTest {
 protected:
  void SetUp() override {
    rt.defineRoom({"r1", 480, 800, {}, {}});
    rt.setFirstRoom("r1");
    rt.start();
  }
  // The name serves both as object and as trace label. Boxes are relative to the instance, so
  // creating it at 0, 0 makes them room coordinates.
  void define(const std::string& name, int depth, RectD box) { rt.defineObject<Tracer>(name, name, depth, box); }
  void tap(double x, double y) {
    frames(1, x, y, true);
    frames(1, x, y, false);
  }
};

TEST_F(InputDispatch, NearestFirstThenGlobalHandlers) {
  // Created farthest first, so creation order alone would give the wrong order.
  define("area", 10, {0, 0, 480, 300});
  // The tap at 120, 120 lies inside this box, which spans 100 to 140, and inside those of spot and
  // area. Depths -5, 0 and 10 give the expected order.
  define("button", -5, {100, 100, 40, 40});
  define("spot", 0, {90, 90, 60, 60});
  define("elsewhere", 0, {300, 600, 10, 10});
  for (auto n : {"area", "button", "spot", "elsewhere"}) rt.create(n, 0, 0);
  tap(120, 120);
  EXPECT_EQ(traced("release"), (std::vector<std::string>{"button", "spot", "area"}));
  EXPECT_EQ(traced("press"), (std::vector<std::string>{"button", "spot", "area"}));
  EXPECT_EQ(traced("globalRelease"), (std::vector<std::string>{"area", "button", "spot", "elsewhere"}));
  // The global release comes after every instance's own release.
  auto firstGlobal = std::find(trace().begin(), trace().end(), "area:globalRelease");
  // The area is the deepest, so its own release is the last of the three.
  auto lastOwn = std::find(trace().begin(), trace().end(), "area:release");
  EXPECT_LT(lastOwn, firstGlobal);
}

TEST_F(InputDispatch, ReleaseReachesWhatIsUnderThePointerWhereverThePressBegan) {
  define("a", 0, {0, 0, 100, 100});
  define("b", 0, {200, 0, 100, 100});
  rt.create("a", 0, 0);
  rt.create("b", 0, 0);
  frames(1, 50, 50, true);
  // The button is already down when the pointer enters b, so b gets no press, while a gets its
  // leave.
  frames(1, 250, 50, true);  // slide over to b
  frames(1, 250, 50, false);
  EXPECT_EQ(traced("press"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(traced("leave"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(traced("release"), (std::vector<std::string>{"b"}));
}

TEST_F(InputDispatch, LeaveOnlyWhenThePointerMovesOutNotWhenTheFingerLifts) {
  define("a", 0, {0, 0, 100, 100});
  rt.create("a", 0, 0);
  tap(50, 50);
  // The finger has lifted but the pointer rests inside the box, which is no reason to leave.
  frames(3, 50, 50, false);
  EXPECT_TRUE(traced("leave").empty());
  frames(1, 150, 50, false);
  EXPECT_EQ(traced("leave"), (std::vector<std::string>{"a"}));
}

TEST_F(InputDispatch, InvisibleInstancesStillTakeTaps) {
  define("spot", 0, {0, 0, 50, 50});
  rt.create("spot", 0, 0)->visible = false;
  tap(10, 10);
  EXPECT_EQ(traced("release"), (std::vector<std::string>{"spot"}));
}

TEST_F(InputDispatch, HitShapes) {
  struct Shaped : Instance {};
  rt.defineObject<Shaped>("oShaped");
  Instance* s = rt.create("oShaped", 100, 100);
  SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
  // One frame of 40 by 20 with its origin at 20, 10. For the instance at 100, 100 the box spans 80
  // to 120 across and 90 to 110 down.
  s->sprite = assets.addPicture("box", pic, 1, 20, 10);
  struct Case {
    double x, y;
    bool sprite, circle, rect;
  } cases[] = {
      {100, 100, true, true, true},   {119, 109, true, true, false},   {121, 100, false, true, false},
      {100, 127, false, true, false}, {100, 129, false, false, false}, {95, 95, true, true, false},
  };
  for (const Case& c : cases) {
    s->setHitSprite();
    EXPECT_EQ(s->hitTest(c.x, c.y), c.sprite) << c.x << "," << c.y;
    // The point 100, 127 is 27 away from the centre and inside, 100, 129 is 29 away and outside.
    s->setHitCircle(28);
    EXPECT_EQ(s->hitTest(c.x, c.y), c.circle) << c.x << "," << c.y;
    // Spans 100 to 110 both ways, so 95, 95 misses it although the other two shapes contain it.
    s->setHitRect(0, 0, 10, 10);
    EXPECT_EQ(s->hitTest(c.x, c.y), c.rect) << c.x << "," << c.y;
  }
  // The sprite box follows the scale, mirrored or not.
  s->setHitSprite();
  // Doubled to 80 wide, the box spans 60 to 140. The negative sign swaps its edges, and the test
  // must still put them in order.
  s->xscale = -2;
  EXPECT_TRUE(s->hitTest(139, 100));
  EXPECT_TRUE(s->hitTest(61, 100));
  EXPECT_FALSE(s->hitTest(141, 100));
}

TEST_F(InputDispatch, BackKeyReachesEveryInstance) {
  // An empty box, since the back key does not depend on the pointer.
  define("a", 0, {});
  define("b", 0, {});
  rt.create("a", 0, 0);
  rt.create("b", 0, 0);
  frames(1, 0, 0, false, true);
  // A frame with the key up again must not add a second event.
  frames(1);
  EXPECT_EQ(traced("backKey"), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace ts::test
