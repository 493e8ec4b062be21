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

// Texts of any bytes enter the log (a broken file, a script, the network): each
// key and text is made valid UTF-8 as it enters, valid text kept as it is, so
// the events can always be dumped.
TEST(EventLog, EveryTextEntersAsValidUtf8) {
  struct Case {
    std::string given, kept;
  };
  const std::vector<Case> cases{
      {"plain", "plain"},
      {"caf\xc3\xa9 \xf0\x9f\x8e\xb2", "caf\xc3\xa9 \xf0\x9f\x8e\xb2"},  // é and a die: valid, unchanged
      {"caf\xff", "caf?"},
      {"\xc3", "?"},                 // a sequence cut short
      {"\xc0\xaf", "??"},            // overlong
      {"\xed\xa0\x80", "???"},       // a surrogate
      {"\xf4\x90\x80\x80", "????"},  // past U+10FFFF
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    EventLog log;
    log.add("log" + c.given, {{"text", c.given},
                              {"list", std::vector<std::string>(9, c.given)},
                              {"nested", {{"inner", {c.given}}}},
                              {c.given, 1}});
    const json e = log.event(0);
    EXPECT_NO_THROW((void)e.dump());
    EXPECT_EQ(e["kind"], "log" + c.kept);
    EXPECT_EQ(e["text"], c.kept);
    EXPECT_EQ(e["list"], json(std::vector<std::string>(9, c.kept)));
    EXPECT_EQ(e["nested"]["inner"][0], c.kept);
    EXPECT_EQ(e.value(c.kept, 0), 1);
    EXPECT_EQ(validUtf8(c.given), c.kept);
  }
}

}  // namespace
}  // namespace ts::test
