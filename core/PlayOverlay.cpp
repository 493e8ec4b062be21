/*
 * Holds a single closing function for the overlay; registering another replaces it.
 */
#include "core/PlayOverlay.h"

#include <utility>

namespace ts {

namespace {
std::function<void(Runtime&)>& closer() {
  static std::function<void(Runtime&)> fn;
  return fn;
}
}  // namespace

void setPlayOverlayCloser(std::function<void(Runtime&)> close) { closer() = std::move(close); }

void closePlayOverlay(Runtime& rt) {
  // Calling an empty std::function would throw, hence the test.
  if (closer()) closer()(rt);
}

}  // namespace ts
