/*
 * A menu button that goes to the room given at construction.
 */
#include "screens/RoomButton.h"

#include "engine/Runtime.h"
#include "screens/MenuDepths.h"

namespace ts {

// room_ keeps the pointer, not a copy, so the name must outlive the button.
RoomButton::RoomButton(const char* spriteName, const char* room) : Button(kButtonDelay), room_(room) {
  setSprite(spriteName);
  depth = menudepth::kButton;
}

void RoomButton::action() { rt().gotoRoom(room_); }

}  // namespace ts
