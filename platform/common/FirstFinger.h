// Only the first finger of a touch is the pointer. A second finger that lands
// while the first is down (a pinch, a palm, a thumb resting on the edge) is
// ignored with all its motion and its lift, so it neither moves the pointer
// nor ends the touch; once the first finger lifts, the next finger down is the
// new first finger.
#pragma once
#include <cstdint>

namespace ts {

class FirstFinger {
 public:
  enum class Change { Down, Move, Up };

  // Whether this change of finger `id` reaches the game as the pointer.
  bool accept(int64_t id, Change change);

 private:
  bool down_ = false;
  int64_t id_ = 0;
};

}  // namespace ts
