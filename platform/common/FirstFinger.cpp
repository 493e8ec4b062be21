/*
 * Reduces the changes of several fingers to those of one pointer.
 */
#include "platform/common/FirstFinger.h"

namespace ts {

FirstFinger::Action FirstFinger::on(int64_t id, Change change) {
  switch (change) {
    case Change::Down:
      if (fingers_.empty()) {
        fingers_.insert(id);
        first_ = id;
        cancelled_ = false;
        return Action::Down;
      }
      // The insert comes first, so a finger that lands after the cancel is still recorded and its
      // lift awaited. A repeated Down of a known finger changes nothing.
      if (!fingers_.insert(id).second || cancelled_) return Action::Ignore;
      cancelled_ = true;
      return Action::Cancel;
    case Change::Move: return id == first_ && !cancelled_ && fingers_.count(id) ? Action::Move : Action::Ignore;
    case Change::Up:
      if (!fingers_.erase(id)) return Action::Ignore;
      return id == first_ && !cancelled_ ? Action::Up : Action::Ignore;
  }
  return Action::Ignore;
}

}  // namespace ts
