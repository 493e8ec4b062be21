// The save file and the analytics log in the browser's IndexedDB: the storage
// folder is an IDBFS mount, filled from IndexedDB before the game starts and
// written back after every save, so a reload or a closed tab loses nothing.
#pragma once
#include <cstddef>
#include <functional>

namespace ts {

class EventLog;

class WebStorage {
 public:
  static constexpr const char* kDir = "/save";

  // Mounts the folder and reads IndexedDB into it; `ready` runs when done
  // (also when IndexedDB is unavailable: the game then keeps its save in memory).
  static void mount(std::function<void()> ready);

  explicit WebStorage(const EventLog& log) : log_(log) {}
  // Call after each frame: writes the folder back to IndexedDB when the frame
  // saved a file or recorded analytics.
  void afterFrame();

 private:
  const EventLog& log_;
  size_t seen_ = 0;
};

}  // namespace ts
