/*
 * Sends events through Analytics into a real Storage folder and checks its two outputs: the lines
 * in analytics.jsonl and the entries in the EventLog. The tests cover plain appending, a label
 * that is not UTF-8, a folder that cannot be created and a symbolic link in the file's place. In
 * the last two the line is dropped, yet the event log still gets its entry.
 */
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EventLog.h"
#include "engine/storage/Storage.h"
#include "tests/engine/storage/ScratchDir.h"
#include "tests/support/TestOs.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<std::string> linesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Analytics, AppendsOneJsonLinePerEvent) {
  test::ScratchDir scratch;
  EventLog log;
  Storage storage(scratch.path(), &log);
  std::ofstream(storage.file("analytics.jsonl")) << "{\"earlier\":1}\n";

  Analytics analytics(storage, &log, test::testOs());
  analytics.init("UA-1", 0);
  const std::vector<std::pair<std::string, std::string>> sent = {
      {"Idioma", "3"},
      {"Win", "say \"hi\" \\ back"},
      {"Miss", "Ñandú ★ 你好"},
      {"Exit", "two\nlines"},
  };
  for (const auto& [name, label] : sent) analytics.event(name, label);

  const auto lines = linesOf(storage.file("analytics.jsonl"));
  // The label "two\nlines" must be escaped in the file: a raw line break would give six lines here
  // instead of five.
  ASSERT_EQ(lines.size(), sent.size() + 1);
  EXPECT_EQ(lines[0], "{\"earlier\":1}");  // appended, never truncated
  for (size_t i = 0; i < sent.size(); ++i) {
    const json line = json::parse(lines[i + 1]);
    EXPECT_EQ(line, json({{"property", "UA-1"}, {"name", sent[i].first}, {"label", sent[i].second}}));

    const json e = log.events().at(i);
    EXPECT_EQ(e["kind"], "analytics");
    EXPECT_EQ(e["name"], sent[i].first);
    EXPECT_EQ(e["label"], sent[i].second);
  }
  EXPECT_EQ(log.events().size(), sent.size());
}

TEST(Analytics, ALabelThatIsNotUtf8StillGivesAParseableLine) {
  test::ScratchDir scratch;
  EventLog log;
  Storage storage(scratch.path(), nullptr);
  Analytics analytics(storage, &log, test::testOs());
  analytics.init("UA-1", 0);
  analytics.event("Hint", "caf\xff");

  const auto lines = linesOf(storage.file("analytics.jsonl"));
  ASSERT_EQ(lines.size(), 1u);
  const json line = json::parse(lines[0]);
  EXPECT_EQ(line["name"], "Hint");
  // This is a starts-with test. It pins the valid part of the label and leaves open what stands in
  // for the bad byte.
  EXPECT_EQ(line["label"].get<std::string>().rfind("caf", 0), 0u);
  ASSERT_EQ(log.events().size(), 1u);
  // By default dump() throws on text that is not UTF-8, so the raw 0xff byte must not reach the
  // log either.
  EXPECT_NO_THROW((void)log.events()[0].dump());
}

TEST(Analytics, AStorageThatCannotBeWrittenDropsTheLineButRecordsTheEvent) {
  test::ScratchDir scratch;
  // A regular file stands where a parent folder would have to be, so "sub" cannot be created under
  // it.
  const fs::path blocker = scratch.path() / "file";
  std::ofstream(blocker) << "x";
  EventLog log;
  Storage storage(blocker / "sub", nullptr);
  Analytics analytics(storage, &log, test::testOs());
  analytics.init("UA-1", 0);
  analytics.event("Lose", "12");

  EXPECT_FALSE(fs::exists(storage.file("analytics.jsonl")));
  ASSERT_EQ(log.events().size(), 1u);
  EXPECT_EQ(log.events()[0]["name"], "Lose");
}

TEST(Analytics, ALinkInPlaceOfTheLogIsNotFollowed) {
  test::ScratchDir scratch;
  const fs::path target = scratch.path() / "elsewhere.txt";
  std::ofstream(target) << "theirs\n";
  EventLog log;
  Storage storage(scratch.path() / "store", nullptr);
  // The store folder must exist by now, since create_symlink throws without it.
  fs::create_symlink(target, storage.file("analytics.jsonl"));
  Analytics analytics(storage, &log, test::testOs());
  analytics.init("UA-1", 0);
  analytics.event("Win", "4");

  EXPECT_EQ(linesOf(target), std::vector<std::string>{"theirs"});
  EXPECT_TRUE(fs::is_symlink(storage.file("analytics.jsonl")));
  ASSERT_EQ(log.events().size(), 1u);
}

}  // namespace
}  // namespace ts
