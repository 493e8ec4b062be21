#include "play/LevelPicture.h"

#include "core/GameState.h"
#include "play/PlayDepths.h"
#include "play/PlayPhase.h"
#include "play/PlayServices.h"

namespace ts {

void PlayGround::create() {
  setSprite("sBgPlay");
  depth = depth::kGround;
}

// The ground lives as long as the screen: it tells the helpers when it goes.
void PlayGround::roomEnd() { announcePlayPhase(rt(), PlayPhase::kLeft); }

void PlayGround::draw() const {
  drawSelf();
  drawSprite("sBar", 0, kCopyX, kTopCopyY + kCopyH);  // the bar between the copies
}

void LevelPicture::create() {
  setSprite("sLevelTop");
  imageSpeed = 0;
  depth = depth::kPicture;
  // The picture stays that of the level played, also once the results have moved `level` on.
  shown_ = levelInRange(gs(rt()).level);
  if (shown_) imageIndex = gs(rt()).level - 1;
}

void LevelPicture::draw() const {
  if (!shown_) return;
  drawSprite(sprite, frame(), kCopyX, kTopCopyY);
  // The bottom frame holds what differs from the top copy (transparent
  // elsewhere), so the bottom copy is the top picture with it laid over.
  drawSprite(sprite, frame(), kCopyX, kBottomCopyY);
  drawSprite("sLevelBottom", frame(), kCopyX, kBottomCopyY);
}

}  // namespace ts
