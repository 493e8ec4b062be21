/*
 * Queues one input frame per button change, while plain movement only updates the newest queued
 * one; next() hands out one frame per call.
 */
#include "platform/common/PointerQueue.h"

namespace ts {

void PointerQueue::move(Vec2 logical, Vec2 device) {
  last_.x = logical.x;
  last_.y = logical.y;
  last_.deviceX = device.x;
  last_.deviceY = device.y;
  if (!pending_.empty()) {
    pending_.back().x = last_.x, pending_.back().y = last_.y;
    pending_.back().deviceX = device.x, pending_.back().deviceY = device.y;
  }
}

void PointerQueue::button(bool down, Vec2 logical, Vec2 device) {
  move(logical, device);
  // Copies the newest state, queued or already delivered, so that only position and button differ.
  InputFrame f = pending_.empty() ? current_ : pending_.back();
  f.x = logical.x, f.y = logical.y, f.deviceX = device.x, f.deviceY = device.y;
  f.down = down;
  pending_.push_back(f);
}

void PointerQueue::cancel() {
  constexpr double kFarBelow = 10 * kScreenH;
  button(false, {last_.x, kFarBelow}, {last_.deviceX, kFarBelow});
}

InputFrame PointerQueue::next() {
  if (!pending_.empty()) {
    current_ = pending_.front();
    pending_.pop_front();
  } else {
    // `down` is left alone: a held button stays held until its release is delivered.
    current_.x = last_.x, current_.y = last_.y, current_.deviceX = last_.deviceX, current_.deviceY = last_.deviceY;
  }
  InputFrame f = current_;
  f.back = back_;
  // Cleared once reported, so one back() reaches exactly one frame.
  back_ = false;
  return f;
}

}  // namespace ts
