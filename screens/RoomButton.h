// The start screen's round buttons that open a screen: options, statistics
// and more games. (Its levels button is the results panel's `oLevels`.)
#pragma once
#include "widgets/Button.h"

namespace ts {

// A common button whose action opens one screen.
class RoomButton : public Button {
 public:
  RoomButton(const char* spriteName, const char* room);

 protected:
  void action() override;

 private:
  const char* room_;
};

}  // namespace ts
