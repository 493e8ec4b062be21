// Only the first finger of a touch is the pointer. A second finger that lands
// while the first is down (a pinch, a palm, a thumb resting on the edge)
// cancels the touch: the pointer lets go where no tap can land, and nothing
// of any finger counts until every finger has lifted. So a pinch neither
// moves the pointer to the second finger nor ends as a tap.
#pragma once
#include <cstdint>
#include <set>

namespace ts {

class FirstFinger {
 public:
  enum class Change { Down, Move, Up };
  // What reaches the game: nothing, the pointer's own change, or the end of
  // the touch without a tap (PointerQueue::cancel).
  enum class Action { Ignore, Down, Move, Up, Cancel };

  Action on(int64_t id, Change change);
  // No finger is down any more, whatever was heard (a lift the system never
  // sent); the backend calls it when the system counts no finger but this one.
  void forget() { fingers_.clear(); }

 private:
  std::set<int64_t> fingers_;  // every finger down
  int64_t first_ = 0;
  bool cancelled_ = false;
};

}  // namespace ts
