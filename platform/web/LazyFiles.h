// Files of the content pack that are not in the start-up download: the 300
// levels' pictures and the fallback fonts. They sit beside the page under
// lazy/ with their path in the game's file system (lazy/data/levels/001_top.png
// for /data/levels/001_top.png); each is fetched on its own when first asked
// for and written into the file system, where the game reads it as usual.
#pragma once
#include <map>
#include <string>
#include <vector>

struct emscripten_fetch_t;

namespace ts {

class LazyFiles {
 public:
  enum class State { Missing, Loading, Present, Failed };

  // Starts fetching `path` unless it is present or on its way. A failed file
  // is asked for again a few seconds after it failed.
  void request(const std::string& path, double nowSeconds);
  State state(const std::string& path) const;
  // Whether `path` is on its way.
  bool loading(const std::string& path) const { return state(path) == State::Loading; }
  int inFlight() const;
  // Every failed file may be asked for again at once (the network is back).
  void retryFailed();

 private:
  struct Entry {
    State state = State::Missing;
    double failedAt = 0;
  };
  static void onSuccess(emscripten_fetch_t* f);
  static void onError(emscripten_fetch_t* f);
  std::map<std::string, Entry> files_;
};

}  // namespace ts
