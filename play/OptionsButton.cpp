/*
 * A press arms the button through `go`, and a release inside its box acts on `tf`: 0 opens the
 * overlay, 1 closes it. Opening creates the parts in kOverlay and sets `play` and `back` to their
 * overlay values; closing destroys the same objects by name and returns both to free play. The
 * close is a free function, so other triggers can share it; it ends by calling closed() on each
 * options button, which resets `go`, `tf`, size and depth.
 */
#include "play/OptionsButton.h"

#include <cmath>

#include "core/AssetNames.h"
#include "core/GameState.h"
#include "core/ObjectNames.h"
#include "engine/Runtime.h"
#include "play/HelperNames.h"
#include "play/MagnifierButton.h"
#include "play/PlayDepths.h"
#include "play/PlayServices.h"

namespace ts {

namespace {

constexpr int kOptionsFrame = 3;  // of sHud
// Half the side of the touch square, exclusive: with the button at x 100, a pointer at 130 hits
// and one at 131 misses.
constexpr double kBox = 31;
constexpr double kPressed = 0.9;

struct OverlayPart {
  const char* object;
  double x, y;
  int depth;
};

// In the order they are created; the backdrop last, under everything else.
const OverlayPart kOverlay[] = {
    {obj::obj_back, 35, 35, depth::kOverlayButton},
    {obj::oSound, 240, 214, depth::kOverlayButton},
    {obj::oSonidoT, 288, 214, depth::kOverlayIndicator},
    {obj::oMusic, 240, 290, depth::kOverlayButton},
    {obj::oMusicT, 288, 290, depth::kOverlayIndicator},
    {obj::oVibrate, 240, 366, depth::kOverlayButton},
    {obj::oVibrateT, 288, 366, depth::kOverlayIndicator},
    {obj::oHelp, 240, 442, depth::kOverlayButton},
    {obj::oMenu, 240, 518, depth::kOverlayButton},
    {obj::oCartel, 0, 0, depth::kOverlayBanner},
    {obj::oFondo, 0, 0, depth::kBackdrop},
};

MagnifierButton* magnifier(Runtime& rt) { return dynamic_cast<MagnifierButton*>(rt.find(obj::oLupa)); }

}  // namespace

void OptionsButton::create() {
  setSprite("sHud");
  imageIndex = kOptionsFrame;
  imageSpeed = 0;
  depth = depth::kOptionsClosed;
  go = tf = 0;
  expose("go", go);
  expose("tf", tf);
}

bool OptionsButton::inBox() const {
  const Pointer& p = rt().pointer();
  return std::abs(p.x - x) < kBox && std::abs(p.y - y) < kBox;
}

void OptionsButton::press() {
  const int play = gs(rt()).play;
  // With the overlay open, anywhere on the button arms it.
  if ((inBox() && play == playmode::kOpen) || play == playmode::kOverlay) {
    go = 1;
    xscale = yscale = kPressed;
  }
}

void OptionsButton::leave() {
  xscale = yscale = 1;
  // Without this, `go` would stay 1 and a later release in the box would act without a new press.
  go = 0;
}

void OptionsButton::release() {
  // Closing first: it clears `go`, so one release never closes and reopens.
  if (inBox() && tf == 1 && go == 1 && gs(rt()).play == playmode::kOverlay) {
    playEffect(rt(), asset::sound_button);
    closeOptionsOverlay(rt());
  }
  if (inBox() && go == 1 && tf == 0) {
    // Disarmed before play is tested again: if the mode changed between press and release, the
    // press is used up and nothing opens.
    go = 0;
    if (gs(rt()).play == playmode::kOpen) open();
  }
}

void OptionsButton::open() {
  playEffect(rt(), asset::sound_button);
  xscale = yscale = 1;
  if (MagnifierButton* lupa = magnifier(rt())) lupa->switchOffForOverlay();
  gs(rt()).zoom = 0;
  GameState& g = gs(rt());
  g.play = playmode::kOverlay;
  g.back = backmode::kCloseOverlay;
  tf = 1;
  // The depth is set after creation, so it overrides the one a type gives itself: oMenu goes from
  // -8, its place on the results panel, to -41.
  for (const OverlayPart& part : kOverlay)
    if (Instance* i = rt().create(part.object, part.x, part.y)) i->depth = part.depth;
  removePanning(rt());
  depth = depth::kOptionsOpen;
}

void OptionsButton::closed() {
  tf = 0;
  go = 0;
  xscale = yscale = 1;
  depth = depth::kOptionsClosed;
}

void closeOptionsOverlay(Runtime& rt) {
  for (const OverlayPart& part : kOverlay)
    for (Instance* i : rt.all(part.object)) i->destroy();
  GameState& g = gs(rt);
  g.back = backmode::kNavigate;
  g.play = playmode::kOpen;
  if (MagnifierButton* lupa = magnifier(rt)) lupa->setPlayable(1);
  for (OptionsButton* b : rt.allOf<OptionsButton>()) b->closed();
}

}  // namespace ts
