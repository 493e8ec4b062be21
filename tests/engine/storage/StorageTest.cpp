/*
 * Runs Storage against real scratch folders: it makes its folder, maps a file name to a path
 * inside it, and reports and logs deletions. Each test builds its ScratchDir first, so the folder
 * outlives the Storage that works in it. A null log is passed where no event is examined.
 */
#include "engine/storage/Storage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/EventLog.h"
#include "tests/engine/storage/ScratchDir.h"
#include "tests/support/TestOs.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

TEST(Storage, CreatesItsFolder) {
  test::ScratchDir scratch;
  const fs::path dir = scratch.path() / "a" / "b";
  Storage s(dir, nullptr);
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_EQ(s.file("save.ini"), dir / "save.ini");
}

TEST(Storage, AFolderThatCannotBeMadeIsNotFatal) {
  test::ScratchDir scratch;
  const fs::path blocker = scratch.path() / "file";
  // A plain file stands where a parent folder is needed, so file/sub cannot be created. The
  // constructor must get past that, and remove then has nothing to delete.
  std::ofstream(blocker) << "x";
  Storage s(blocker / "sub", nullptr);
  EXPECT_FALSE(s.remove("save.ini"));
}

TEST(Storage, RemoveRecordsWhetherAFileWasDeleted) {
  test::ScratchDir scratch;
  EventLog log;
  Storage s(scratch.path(), &log);
  std::ofstream(s.file("save.ini")) << "[GLOBALES]\nlevel=3\n";

  EXPECT_TRUE(s.remove("save.ini"));
  EXPECT_FALSE(fs::exists(s.file("save.ini")));
  EXPECT_FALSE(s.remove("save.ini"));

  ASSERT_EQ(log.events().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const auto e = log.events()[i];
    EXPECT_EQ(e["kind"], "save");
    EXPECT_EQ(e["file"], "save.ini");
    EXPECT_EQ(e["deleted"], i == 0);
  }
}

// SDL picks the folder from the XDG data home; point that at a scratch
// folder so the test never touches the real one.
TEST(Storage, TheDesktopFolderIsAnExistingPerUserFolder) {
  test::ScratchDir scratch;
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer getenv returned; nullopt keeps an unset
  // variable apart from an empty one.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("XDG_DATA_HOME", scratch.path().c_str(), 1);

  const fs::path dir = test::testOs().storageDir();

  if (saved)
    setenv("XDG_DATA_HOME", saved->c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");

  EXPECT_TRUE(fs::is_directory(dir)) << dir;
  EXPECT_FALSE(dir.filename().empty()) << "no trailing separator: " << dir;
  const std::string text = dir.string();
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(text.rfind(scratch.path().string(), 0), 0u) << text;
  EXPECT_NE(text.find("Twinsight"), std::string::npos) << text;
}

}  // namespace
}  // namespace ts
