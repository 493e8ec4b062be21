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
  // Once the list shows: this game's entry out, the open button in the
  // indicator's place, and the taps on the corner and the picture.
  void step() override;
  void draw() const override;

 private:
  void drawEntry(int i) const;
  void takeTap();
};

}  // namespace ts
