/*
 * Records events compactly and turns them back into JSON on request. add() makes the texts valid
 * UTF-8, moves long lists into a shared store and packs the other fields as MessagePack; event()
 * reverses this, and events() and eventsJson() build on it. The cleaning has to come first,
 * because share() uses the list's dump() as its key and dump() throws on invalid UTF-8. Entries
 * refer to their kind by index into kinds_, so that vector may only grow while entries exist.
 */
#include "engine/EventLog.h"

#include <algorithm>

namespace ts {

namespace {

// The length of the well-formed sequence at `at`, or 0 for a byte that starts none.
size_t sequenceAt(std::string_view in, size_t at) {
  const auto c = static_cast<unsigned char>(in[at]);
  const size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  // C0 and C1 could start only overlong two-byte forms, and F5 and above lie past U+10FFFF. The
  // size test comes before the loop below, so a sequence cut off by the end of the text is refused
  // without reading beyond it.
  bool ok = len > 0 && at + len <= in.size() && !(len == 2 && c < 0xC2) && !(len == 4 && c > 0xF4);
  for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(in[at + k]) & 0xC0) == 0x80;
  if (ok && len == 3) {
    const auto c1 = static_cast<unsigned char>(in[at + 1]);
    ok = !(c == 0xE0 && c1 < 0xA0) && !(c == 0xED && c1 >= 0xA0);  // overlong, surrogates
  }
  if (ok && len == 4) {
    const auto c1 = static_cast<unsigned char>(in[at + 1]);
    ok = !(c == 0xF0 && c1 < 0x90) && !(c == 0xF4 && c1 >= 0x90);
  }
  return ok ? len : 0;
}

bool isValidUtf8(std::string_view in) {
  for (size_t i = 0; i < in.size();) {
    const size_t len = static_cast<unsigned char>(in[i]) < 0x80 ? 1 : sequenceAt(in, i);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

// Every key and text of `j`, made valid in place; valid ones are not copied.
void makeValid(nlohmann::json& j) {
  if (j.is_string()) {
    auto& s = j.get_ref<std::string&>();
    if (!isValidUtf8(s)) s = validUtf8(s);
  } else if (j.is_array()) {
    for (auto& e : j) makeValid(e);
  } else if (j.is_object()) {
    bool badKey = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
      makeValid(it.value());
      badKey = badKey || !isValidUtf8(it.key());
    }
    if (!badKey) return;
    // Keys cannot be changed in place, so a new object is built. Two keys that become the same
    // text leave one entry, with the later value.
    nlohmann::json fixed = nlohmann::json::object();
    for (auto it = j.begin(); it != j.end(); ++it) fixed[validUtf8(it.key())] = std::move(it.value());
    j = std::move(fixed);
  }
}

}  // namespace

std::string validUtf8(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size();) {
    const size_t len = sequenceAt(in, i);
    if (len == 0) {
      out += '?';
      // Only the one byte is skipped, so good text right after it survives: a lone E2 followed by
      // 'A' gives "?A".
      ++i;
    } else {
      out.append(in, i, len);
      i += len;
    }
  }
  return out;
}

uint32_t EventLog::kindId(const std::string& kind) {
  auto it = std::find(kinds_.begin(), kinds_.end(), kind);
  if (it != kinds_.end()) return static_cast<uint32_t>(it - kinds_.begin());
  kinds_.push_back(kind);
  return static_cast<uint32_t>(kinds_.size() - 1);
}

EventLog::SharedList EventLog::share(nlohmann::json&& list) {
  std::string text = list.dump();
  auto it = lists_.find(text);
  if (it != lists_.end()) return it->second;
  auto shared = std::make_shared<const nlohmann::json>(std::move(list));
  lists_.emplace(std::move(text), shared);
  return shared;
}

void EventLog::add(const std::string& kind, nlohmann::json fields) {
  if (!fields.is_object()) fields = nlohmann::json::object();
  makeValid(fields);
  Entry e;
  e.frame = frame_;
  e.kind = kindId(isValidUtf8(kind) ? kind : validUtf8(kind));
  for (auto it = fields.begin(); it != fields.end();) {
    // A list of 8 elements goes to the shared store, one of 7 stays in the packed fields. Lists
    // nested deeper are packed with their parent.
    if (it->is_array() && it->size() >= kSharedListMin) {
      e.lists.emplace_back(it.key(), share(std::move(*it)));
      it = fields.erase(it);
    } else {
      ++it;
    }
  }
  if (!fields.empty()) e.packed = nlohmann::json::to_msgpack(fields);
  entries_.push_back(std::move(e));
  if (cap_ != 0 && entries_.size() > cap_) entries_.pop_front();
}

nlohmann::json EventLog::event(size_t i) const {
  const Entry& e = entries_.at(i);
  nlohmann::json out = {{"frame", e.frame}, {"kind", kinds_[e.kind]}};
  if (!e.packed.empty()) out.update(nlohmann::json::from_msgpack(e.packed));
  for (const auto& [name, list] : e.lists) out[name] = *list;
  return out;
}

std::vector<nlohmann::json> EventLog::events() const {
  std::vector<nlohmann::json> out;
  out.reserve(entries_.size());
  for (size_t i = 0; i < entries_.size(); ++i) out.push_back(event(i));
  return out;
}

nlohmann::json EventLog::eventsJson() const {
  nlohmann::json out = nlohmann::json::array();
  for (size_t i = 0; i < entries_.size(); ++i) out.push_back(event(i));
  return out;
}

// kinds_ and frame_ are kept: kind indices stay stable, and new events go on with the current
// frame number.
void EventLog::clear() {
  entries_.clear();
  lists_.clear();
}

}  // namespace ts
