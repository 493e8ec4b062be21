// oMoreGames: the more-games screen rMore. A list of the publisher's other
// games, one row each: picture, title, wrapped description and a green play
// mark that opens the game's page. The scroll object oView2 drags it.
#pragma once
#include "promo/FeedScreen.h"

namespace ts {

class Sprite;

class MoreGames : public FeedScreen {
 public:
  void create() override;
  // Once the list shows: this game's entry out, the indicator gone, and a
  // release on a row's play mark opens that row's game.
  void step() override;
  void draw() const override;

  // The lowest the view's top edge may go for this list: the last row and a
  // margin below it reach the bottom of the view, and no further.
  double scrollLimit() const;

 protected:
  void onLoaded() override;

 private:
  void drawRow(int i, double viewW) const;
  // Row i's play mark: its sprite (null when the pack lacks it) and top-left corner.
  struct Mark {
    const Sprite* sprite;
    double x, y, w, h;
  };
  Mark playMark(int i, double viewW) const;
};

}  // namespace ts
