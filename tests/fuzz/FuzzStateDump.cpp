// The automation state with any bytes in every text it holds: an event's kind,
// its keys and texts (also in a long, shared list), an object's exposed text
// and list of texts. The dump never fails, and dumps to what it parses back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EventLog.h"
#include "engine/Instance.h"
#include "engine/Runtime.h"

namespace {

// An object whose exposed fields hold the input's texts.
class Texts : public ts::Instance {
 public:
  void create() override {
    expose("text", text);
    expose("list", list);
  }
  std::string text;
  std::vector<std::string> list;
};

// The input cut at each zero byte, at least six pieces.
std::vector<std::string> pieces(const uint8_t* data, size_t size) {
  std::vector<std::string> out(1);
  for (size_t i = 0; i < size; ++i)
    if (data[i] == 0)
      out.emplace_back();
    else
      out.back() += static_cast<char>(data[i]);
  while (out.size() < 6) out.push_back(out.back());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> p = pieces(data, size);
  ts::EventLog log;
  ts::Services svc;
  svc.log = &log;
  ts::Runtime rt(svc);
  rt.defineObject<Texts>("oTexts");
  rt.defineRoom({"r", 16, 16, ts::Color::black(), {{"oTexts", 0, 0}}});
  rt.setFirstRoom("r");
  rt.start();
  Texts* t = rt.first<Texts>();
  if (!t) __builtin_trap();
  t->text = p[0];
  t->list = p;
  log.add(p[1], {{"text", p[2]}, {p[3], p[4]}, {"keys", p}, {"nested", {{p[5], {p[0], 1}}}}});
  rt.runFrame({});
  const std::string dumped = rt.state().dump();
  if (nlohmann::json::parse(dumped).dump() != dumped) __builtin_trap();
  return 0;
}
