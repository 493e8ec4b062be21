// oDayGame: the game-of-the-day screen rPub. It reads one of the two
// game-of-the-day feeds and shows the featured game full-screen with its open
// button; the top-left corner closes it, and it leaves at once when the
// featured game is this game.
#pragma once
#include "promo/FeedScreen.h"

namespace ts {

class DayGame : public FeedScreen {
 public:
  DayGame();
  void create() override;
  void draw() override;

 private:
  void drawEntry(int i);
  void takeTap() const;
};

}  // namespace ts
