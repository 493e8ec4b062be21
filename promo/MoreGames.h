// oMoreGames: the more-games screen rMore. A list of the publisher's other
// games, one row each: picture, title, wrapped description and a green play
// mark that opens the game's page. The scroll object oView2 drags it.
#pragma once
#include "promo/FeedScreen.h"

namespace ts {

class MoreGames : public FeedScreen {
 public:
  void create() override;
  void draw() override;

  // The lowest the view's top edge may go for this list: the last row and a
  // margin below it reach the bottom of the view, and no further.
  double scrollLimit() const;

 protected:
  void onLoaded() override;

 private:
  void drawRow(int i, double viewW);
};

}  // namespace ts
