// What both promotion screens do with the feed: the request when the screen
// starts, the answer and the pictures as they arrive, and the entry's link.
// The entries and the parser state are a promo::FeedList; the screen shows
// them in the automation state by their own names.
#pragma once
#include <string>
#include <vector>

#include "core/PromoFeedList.h"
#include "engine/Instance.h"

namespace ts {

class Sprite;

class FeedScreen : public Instance {
 public:
  void async(const AsyncEvent& ev) override;
  // The pictures of this visit leave with the screen; a new visit loads its own.
  void roomEnd() override;

 protected:
  FeedScreen();

  // Navigation mode for the back key, the loading indicator at (lx, ly), and
  // the request of `file` (none when it is empty).
  void startFeed(const std::string& file, double lx, double ly);
  // Called once, when the last entry's picture has arrived.
  virtual void onLoaded() {}

  // Entry i's picture, or null while it has not arrived.
  const Sprite* picture(int i) const;
  // Hands entry i's link to the device when it is a web address; anything
  // else is left alone and logged.
  void openEntryLink(int i);
  // An entry's text as the screen draws it: the feed is outside input, so a
  // text is cut (at a character's start) long before it could stall the
  // frame's text layout. Real titles and descriptions are far shorter.
  static std::string shownText(const std::string& text);

  // Removes every loading indicator; returns how many there were.
  int removeLoading();

  promo::FeedList list;

 private:
  int requestPicture(const std::string& address) const;

  std::string base_;
  std::vector<int> pictureLoads_;  // every picture load this visit started
};

}  // namespace ts
