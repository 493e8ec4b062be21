// An asynchronous notification (HTTP answer, loaded picture, social/reward
// event). The platform produces them; the runtime hands each one to every
// instance at the start of the next frame, on the game thread.
#pragma once
#include <map>
#include <string>
#include <variant>

namespace ts {

struct AsyncEvent {
  enum class Kind { Http, ImageLoaded, Social };
  using Value = std::variant<double, std::string>;

  Kind kind = Kind::Http;
  std::map<std::string, Value> fields;

  bool has(const std::string& key) const { return fields.count(key) != 0; }
  // A missing key, or a key of the other type, reads as 0 / "".
  double number(const std::string& key) const {
    auto it = fields.find(key);
    if (it == fields.end()) return 0;
    if (auto* d = std::get_if<double>(&it->second)) return *d;
    return 0;
  }
  std::string text(const std::string& key) const {
    auto it = fields.find(key);
    if (it == fields.end()) return {};
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return {};
  }
};

}  // namespace ts
