// Vibration for a number of milliseconds. Every call is recorded as a
// "vibrate" event; the desktop build rumbles a haptic device when one exists.
#pragma once

namespace ts {

class EventLog;

class Vibration {
 public:
  explicit Vibration(EventLog* log) : log_(log) {}
  virtual ~Vibration() = default;
  void vibrate(int ms);

 protected:
  virtual void rumble(int /*ms*/) {}

 private:
  EventLog* log_;
};

}  // namespace ts
