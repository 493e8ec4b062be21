#include "platform/common/FirstFinger.h"

namespace ts {

bool FirstFinger::accept(int64_t id, Change change) {
  switch (change) {
    case Change::Down:
      if (down_ && id != id_) return false;  // the same id again: its lift was lost
      down_ = true;
      id_ = id;
      return true;
    case Change::Move: return down_ && id == id_;
    case Change::Up:
      if (!down_ || id != id_) return false;
      down_ = false;
      return true;
  }
  return false;
}

}  // namespace ts
