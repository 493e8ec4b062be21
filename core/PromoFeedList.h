// One promotion screen's copy of the feed: the parser state and the entry
// list, filled from the HTTP answer and the pictures as they arrive. It holds
// no engine objects: the screen hands it the answer, a way to start picture
// loads, and the picture notifications, so the whole life of a list can be
// tested without a screen or a network.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ts::promo {

class FeedList {
 public:
  // Starts loading one entry's picture from its address; returns the load's
  // id, or 0 when no load was started (the slot stays empty).
  using PictureLoader = std::function<int(const std::string& address)>;

  // `gamename`: this game's title exactly as the feed lists it.
  explicit FeedList(std::string gamename);

  // The HTTP notification. Ignored unless `id` is `get` and `status` is 0;
  // otherwise parses `body` and starts one picture load per entry, in order.
  void answer(int id, int status, std::string_view body, const PictureLoader& load);
  // A picture notification; `picture` is what the slot will show (the engine's
  // picture id). Returns true when it made the list `loaded`.
  bool pictureArrived(int id, int status, int picture);
  // Runs at every drawing: once `loaded`, takes this game's entry out of the
  // list (once) and marks the list organized.
  void compact();

  // Entries the screens show: 0 to shown() - 1.
  int shown() const { return gameCount - sub; }
  const std::string& gamename() const { return gamename_; }

  // The parser state, by the names the game uses for it.
  int get = 0;
  int gameCount = 0;
  int loaded = 0;
  int doRemove = 0;
  int remove = 0;
  int sub = 0;
  int organized = 0;

  // The entries, index by index; there is always at least one (empty) entry.
  std::vector<std::string> gameName, gameDescription, gameURL, gamePrice;
  std::vector<int> gameImage;       // the picture shown in the slot; 0 none yet
  std::vector<int> imageReference;  // the id of the slot's picture load; 0 none

 private:
  void resize(int entries);
  void takeOut(int index);

  std::string gamename_;
  bool takenOut_ = false;
};

}  // namespace ts::promo
