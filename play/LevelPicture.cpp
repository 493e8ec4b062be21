#include "play/LevelPicture.h"

#include "core/GameState.h"
#include "play/PlayDepths.h"
#include "play/PlayServices.h"

namespace ts {

void PlayGround::create() {
  setSprite("sBgPlay");
  depth = depth::kGround;
}

void PlayGround::draw() {
  drawSelf();
  drawSprite("sBar", 0, 0, 304);
}

void LevelPicture::create() {
  setSprite("sLevelTop");
  imageSpeed = 0;
  depth = depth::kPicture;
  // The picture stays that of the level played, also once the results have moved `level` on.
  shown_ = levelInRange(gs().level);
  if (shown_) imageIndex = gs().level - 1;
}

void LevelPicture::draw() {
  if (!shown_) return;
  drawSprite(sprite, frame(), 0, 8);
  // The bottom frame holds what differs from the top copy (transparent
  // elsewhere), so the bottom copy is the top picture with it laid over.
  drawSprite(sprite, frame(), 0, 312);
  drawSprite("sLevelBottom", frame(), 0, 312);
}

}  // namespace ts
