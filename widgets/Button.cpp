/*
 * Tracks a press through go, 0 at rest and 1 while held: press() sets it, release() confirms only
 * from 1, and leave() clears it without running the action.
 */
#include "widgets/Button.h"

#include "core/AssetNames.h"
#include "core/GameState.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Sprite.h"

namespace ts {

void Button::create() {
  // An image 100 wide gives toto1 = 45; with no sprite both stay 0 and the strict test in inBox()
  // can't pass.
  if (sprite) {
    toto1 = 0.9 * sprite->width() / 2;
    toto2 = 0.9 * sprite->height() / 2;
  }
  expose("go", go);
  defineAction("action", [this] { action(); });
}

bool Button::inBox() const {
  const Pointer& p = rt().pointer();
  return p.x > x - toto1 && p.x < x + toto1 && p.y > y - toto2 && p.y < y + toto2;
}

void Button::playButtonSound() const {
  if (gs(rt()).sonido == 1 && rt().svc().audio) rt().svc().audio->play(asset::sound_button);
}

void Button::press() {
  if (!inBox() || go != 0) return;
  go = 1;
  shrink();
}

void Button::release() {
  if (!inBox() || go != 1) return;
  playButtonSound();
  go = 0;
  restore();
  if (delay_ > 0)
    schedule("action", delay_);
  else
    action();
}

void Button::leave() {
  restore();
  go = 0;
}

}  // namespace ts
