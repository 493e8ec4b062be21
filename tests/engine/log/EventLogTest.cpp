// The event log gives back every event as it was recorded, however it keeps
// them: long lists shared between events, a ring on the desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventLog.h"

namespace ts::test {
namespace {

using nlohmann::json;

std::vector<std::string> keys(int n, const std::string& prefix) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

TEST(EventLog, GivesBackEveryEventAsRecorded) {
  struct Case {
    std::string kind;
    json fields;
  };
  const std::vector<Case> cases{
      {"sound", {{"op", "play"}, {"name", "sound_find"}, {"gain", 0.35}}},
      {"save", {{"file", "save.ini"}, {"keys", keys(307, "k")}}},
      {"save", {{"file", "save.ini"}, {"keys", keys(307, "k")}, {"failed", true}}},
      {"save", {{"file", "save.ini"}, {"keys", keys(9, "other")}}},
      {"save", {{"file", "save.ini"}, {"keys", {"level", "01"}}}},
      {"vibrate", {{"ms", -40}}},
      {"ad", {{"op", "show"}, {"args", {{"nested", {1, 2.5, "x", nullptr, false}}}}}},
      {"box", {{"type", "message"}, {"text", "caf\u00e9 \u4f60\u597d"}}},
      {"odd", {{"frame", 99}, {"kind", "own"}}},  // the event's own fields win, as they always did
      {"empty", json::object()},
      {"null", nullptr},
  };
  EventLog log;
  std::vector<json> expected;
  int64_t frame = 1;
  for (const Case& c : cases) {
    log.setFrame(frame);
    log.add(c.kind, c.fields);
    json e = {{"frame", frame}, {"kind", c.kind}};
    if (c.fields.is_object()) e.update(c.fields);
    expected.push_back(e);
    frame += 7;
  }
  ASSERT_EQ(log.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(log.events()[i].dump(), expected[i].dump()) << i;
  log.add("late", {{"n", 1}});
  EXPECT_EQ(log.events().back()["kind"], "late") << "events recorded after a read appear in the next read";
}

TEST(EventLog, ARingKeepsOnlyTheLatestEvents) {
  EventLog log(3);
  for (int i = 0; i < 10; ++i) {
    log.setFrame(i);
    log.add("n", {{"i", i}, {"keys", keys(20, "k")}});
  }
  ASSERT_EQ(log.events().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(log.events()[i]["i"], 7 + i);
    EXPECT_EQ(log.events()[i]["keys"].size(), 20u);
  }
  log.clear();
  EXPECT_TRUE(log.events().empty());
}

}  // namespace
}  // namespace ts::test
