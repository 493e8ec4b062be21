/*
 * Toggles an enlarged view of both copies and keeps its views, flags and helpers in step. A press
 * arms the button, and the release picks switchOn or switchOff by the game-wide zoom; switchOn
 * creates the pan controller, which then moves the regions through panRegions. The back key, the
 * options overlay and the end of the attempt each have their own way off. create has to run before
 * panBounds or panRegions, because it stores in GameState the offset and size from which they work
 * out the limits.
 */
#include "play/MagnifierButton.h"

#include <algorithm>
#include <cmath>

#include "core/AssetNames.h"
#include "core/GameState.h"
#include "core/SaveFile.h"
#include "engine/Runtime.h"
#include "play/HelperNames.h"
#include "play/PlayDepths.h"
#include "play/PlayServices.h"

namespace ts {

namespace {

constexpr int kGrado = 2;    // the zoom factor
constexpr double kBox = 31;  // the button takes touches this close on both axes
constexpr double kPressed = 0.9;
constexpr int kOff = 0, kOn = 1;  // image frames
constexpr int kTopView = 1, kBottomView = 2;
constexpr double kHandX = 132, kHandY = 350;

// The gap between the copies: the bottom copy's region is the top one's moved this far down.
double copyStep(const Runtime& rt) { return gs(rt).h + kCopyGap; }

}  // namespace

PanBounds panBounds(const Runtime& rt) {
  const GameState& g = gs(rt);
  const double rw = static_cast<double>(g.w) / kGrado, rh = static_cast<double>(g.h) / kGrado;
  // The largest position keeps a whole region inside the copy: with copies 296 high from y 8 and
  // regions 148 high, view 1's y runs from 8 to 156.
  return {static_cast<double>(g.offsetX), kScreenW - rw, static_cast<double>(g.offsetY), g.offsetY + g.h - rh};
}

void panRegions(Runtime& rt, double dx, double dy) {
  const PanBounds b = panBounds(rt);
  View& top = rt.views()[kTopView];
  View& bottom = rt.views()[kBottomView];
  top.region.x = std::clamp(top.region.x + dx, b.minX, b.maxX);
  top.region.y = std::clamp(top.region.y + dy, b.minY1, b.maxY1);
  bottom.region.x = std::clamp(bottom.region.x + dx, b.minX, b.maxX);
  bottom.region.y = std::clamp(bottom.region.y + dy, b.minY1 + copyStep(rt), b.maxY1 + copyStep(rt));
}

void removePanning(Runtime& rt) {
  for (const char* name : {obj::oView, obj::oBarra})
    for (Instance* i : rt.all(name)) i->destroy();
}

void MagnifierButton::create() {
  setSprite("sLupa");
  imageIndex = kOff;
  imageSpeed = 0;
  depth = depth::kHud;
  playable = 1;
  go = zoom = tf = 0;
  GameState& g = gs(rt());
  g.zoom = 0;
  // Two quick taps are two taps: the platforms here have no double-tap gesture to switch off.
  g.offsetX = kCopyX, g.offsetY = kTopCopyY, g.w = kCopyW, g.h = kCopyH;
  const double rw = static_cast<double>(g.w) / kGrado, rh = static_cast<double>(g.h) / kGrado;
  View& top = rt().views()[kTopView];
  View& bottom = rt().views()[kBottomView];
  top.visible = bottom.visible = false;
  // A region half as wide and high as its port is what enlarges by two: 240 by 148 pixels fill 480
  // by 296.
  top.region = {static_cast<double>(g.offsetX), static_cast<double>(g.offsetY), rw, rh};
  top.port = {static_cast<double>(g.offsetX), static_cast<double>(g.offsetY), static_cast<double>(g.w),
              static_cast<double>(g.h)};
  bottom.region = {top.region.x, top.region.y + copyStep(rt()), rw, rh};
  bottom.port = {top.port.x, top.port.y + copyStep(rt()), top.port.w, top.port.h};
  expose("zoom", zoom);
  expose("tf", tf);
  expose("go", go);
  expose("playable", playable);
  defineAction("backOff", [this] { backKeyOff(); });
}

bool MagnifierButton::inBox() const {
  const Pointer& p = rt().pointer();
  return std::abs(p.x - x) < kBox && std::abs(p.y - y) < kBox;
}

bool MagnifierButton::usable() const { return gs(rt()).play == playmode::kOpen || playable == 1; }

void MagnifierButton::press() {
  if (!inBox() || !usable()) return;
  go = 1;
  xscale = yscale = kPressed;
}

void MagnifierButton::leave() {
  if (xscale == kPressed) xscale = yscale = 1;
  // While play is not open, `go` survives a leave, so a finger that slides back can still toggle
  // on release if `playable` is 1.
  if (gs(rt()).play == playmode::kOpen) go = 0;
}

void MagnifierButton::release() {
  if (!inBox() || go != 1 || !usable()) return;
  playEffect(rt(), asset::sound_button);
  tf = 1;
  xscale = yscale = 1;
  zoom = zoom == 0 ? 1 : 0;
  if (gs(rt()).zoom == 0)
    switchOn();
  else
    switchOff();
  // `go` stays set: a leave while taps are open clears it.
}

void MagnifierButton::switchOn() {
  GameState& g = gs(rt());
  g.zoom = 1;
  g.back = backmode::kMagnifier;
  rt().create(obj::oView, 0, 0);
  for (double by : {0.0, static_cast<double>(kCopyOffset), static_cast<double>(kBottomCopyY + kCopyH)})
    rt().create(obj::oBarra, 0, by);
  if (g.firstzoom == 1) {
    rt().create(obj::oHand2, kHandX, kHandY);
    g.firstzoom = 0;
    SaveFile save(rt());
    save.write(&GameState::firstzoom);
  }
  imageIndex = kOn;
}

void MagnifierButton::switchOff() {
  GameState& g = gs(rt());
  tf = 0;
  // A held press may have closed taps through the pan controller, and removing that controller
  // below also removes the release handler that opens them again, so they are opened here.
  g.play = playmode::kOpen;
  g.zoom = 0;
  g.back = backmode::kNavigate;
  imageIndex = kOff;
  removePanning(rt());
}

void MagnifierButton::backKey() {
  if (tf == 1 && gs(rt()).play == playmode::kOpen) schedule("backOff", 1);
}

// A frame after the key: the back-key handler has seen mode 30 and let it be.
void MagnifierButton::backKeyOff() {
  GameState& g = gs(rt());
  tf = 0;
  zoom = 0;
  // If the magnifier went off during the frame's wait, the back mode set since then is left alone.
  if (g.zoom != 1) return;
  g.zoom = 0;
  g.back = backmode::kNavigate;
  imageIndex = kOff;
  go = 0;
  removePanning(rt());
}

void MagnifierButton::switchOffForOverlay() {
  tf = 0;
  imageIndex = kOff;
  go = 0;
  zoom = 0;
  playable = 0;
  gs(rt()).zoom = 0;
  // Called directly so that the views vanish now, not at the next step.
  showViews();
}

void MagnifierButton::playPhase(PlayPhase phase) {
  switch (phase) {
    case PlayPhase::kTapsClosed: playable = 0; break;
    case PlayPhase::kOpen: playable = 1; break;
    case PlayPhase::kEnded:
      // `play` is already kClosed when this phase is announced, so clearing `playable` makes
      // usable() false and the button stops answering.
      playable = 0;
      zoom = 0;
      showViews();
      for (Instance* v : rt().all(obj::oView)) v->destroy();
      break;
    case PlayPhase::kLeft: break;
  }
}

void MagnifierButton::showViews() {
  const bool on = zoom != 0;
  rt().views()[kTopView].visible = on;
  rt().views()[kBottomView].visible = on;
}

// Repeated each frame, so code that changes `zoom` need not touch the views.
void MagnifierButton::step() { showViews(); }

}  // namespace ts
