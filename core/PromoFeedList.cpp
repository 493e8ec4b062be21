#include "core/PromoFeedList.h"

#include <algorithm>

#include "core/PromoFeed.h"

namespace ts::promo {

FeedList::FeedList(std::string gamename) : gamename_(std::move(gamename)) { resize(1); }

void FeedList::resize(int entries) {
  const size_t n = static_cast<size_t>(std::max(entries, 1));
  gameName.resize(n);
  gameDescription.resize(n);
  gameURL.resize(n);
  gamePrice.resize(n);
  gameImage.resize(n, 0);
  imageReference.resize(n, 0);
}

void FeedList::answer(int id, int status, std::string_view body, const PictureLoader& load) {
  if (id != get || status != 0 || gameCount != 0) return;
  std::vector<FeedEntry> entries = parseFeed(body);
  if (entries.empty()) return;
  gameCount = static_cast<int>(entries.size());
  resize(gameCount);
  for (int i = 0; i < gameCount; ++i) {
    FeedEntry& e = entries[static_cast<size_t>(i)];
    gameName[i] = std::move(e.gameName);
    gameDescription[i] = std::move(e.gameDescription);
    gameURL[i] = std::move(e.gameURL);
    gamePrice[i] = std::move(e.gamePrice);
    imageReference[i] = load ? std::max(load(e.gameImage), 0) : 0;
  }
}

bool FeedList::pictureArrived(int id, int status, int picture) {
  // Slots without a load hold 0, which no notification may claim.
  if (id <= 0 || status < 0) return false;
  bool madeLoaded = false;
  for (int i = 0; i < gameCount; ++i) {
    if (imageReference[i] != id) continue;
    gameImage[i] = picture;
    if (i == gameCount - 1 && !loaded) {
      loaded = 1;
      madeLoaded = true;
    }
    if (gameName[i] == gamename_) {
      doRemove = 1;
      remove = i;
      sub = 1;
    }
  }
  return madeLoaded;
}

void FeedList::takeOut(int index) {
  // The load ids move with their entries, so a picture that arrives after
  // this still lands beside its own title.
  for (int i = index; i <= gameCount - 2; ++i) {
    gameName[i] = gameName[i + 1];
    gameDescription[i] = gameDescription[i + 1];
    gameImage[i] = gameImage[i + 1];
    gamePrice[i] = gamePrice[i + 1];
    gameURL[i] = gameURL[i + 1];
    imageReference[i] = imageReference[i + 1];
  }
  // The last slot is no longer shown; it must not catch that entry's picture twice.
  if (index <= gameCount - 2) imageReference[gameCount - 1] = 0;
}

void FeedList::compact() {
  if (!loaded) return;
  // At most one entry leaves the list. It may be recognised only after the
  // first compaction (its picture came late): it still leaves then, rather
  // than hiding the last game in its place.
  if (doRemove && !takenOut_) {
    takeOut(remove);
    takenOut_ = true;
  }
  organized = 1;
}

}  // namespace ts::promo
