// A writer killed at any moment must leave either the old file or the new
// one: never a torn file, and never a half-written temporary taken for it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "engine/storage/IniFile.h"
#include "engine/storage/Random.h"
#include "tests/engine/storage/ScratchDir.h"
#include "tests/support/TestOs.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 300;  // about the size of the real save file
const std::string kPad(64, '#');

std::string key(int i) { return "k" + std::to_string(i); }

// One version: every key holds the same counter, one above the version before.
void writeNextVersion(const fs::path& path) {
  IniFile ini(path, nullptr, test::testOs());
  const long long next = static_cast<long long>(ini.readReal("v", key(0), 0)) + 1;
  for (int i = 0; i < kKeys; ++i) ini.writeReal("v", key(i), static_cast<double>(next));
  ini.writeString("t", "pad", kPad + std::to_string(next));
  ini.close();
}

// Reports its first whole version on `ready`, then keeps rewriting until killed.
[[noreturn]] void rewriteForever(const fs::path& path, int ready) {
  alarm(60);  // never outlive a parent that died
  writeNextVersion(path);
  if (write(ready, "x", 1) != 1) _exit(1);
  for (;;) writeNextVersion(path);
}

TEST(IniFileCrash, KilledWriterLeavesAWholeVersion) {
  test::ScratchDir scratch;
  const fs::path path = scratch.path() / "save.ini";

  // Kill moments spread over two write cycles of this build and machine
  // (a sanitizer build writes ten times slower).
  long cycleUs = 1;
  for (int i = 0; i < 3; ++i) {
    const auto t0 = Clock::now();
    writeNextVersion(path);
    cycleUs = std::max<long>(cycleUs, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count());
  }
  Random rng(20240607);
  long long last = 3;

  for (int round = 0; round < 50; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(ready[0]);
      rewriteForever(path, ready[1]);
    }
    close(ready[1]);
    char byte = 0;
    const bool wrote = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (wrote) std::this_thread::sleep_for(std::chrono::microseconds(rng.uniform(static_cast<int>(2 * cycleUs) + 1)));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(wrote) << "the writer died before its first version";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";

    IniFile ini(path, nullptr, test::testOs());
    const double counter = ini.readReal("v", key(0), -1);
    ASSERT_NE(counter, -1) << "torn file in round " << round << ": no counter";
    const long long version = static_cast<long long>(counter);
    ASSERT_GT(version, last) << "the version reported in round " << round << " was lost";
    for (int i = 0; i < kKeys; ++i)
      ASSERT_EQ(ini.readReal("v", key(i), -1), counter) << "torn file in round " << round << " at " << key(i);
    ASSERT_EQ(ini.readString("t", "pad", ""), kPad + std::to_string(version)) << "torn file in round " << round;
    last = version;
  }

  // Only the file and the temporaries of killed writers are in the folder.
  for (const auto& e : fs::directory_iterator(scratch.path())) {
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(name == "save.ini" || name.starts_with("save.ini.tmp-")) << name;
  }
  // With those temporaries around, a new write and read still see the file.
  writeNextVersion(path);
  IniFile ini(path, nullptr, test::testOs());
  EXPECT_EQ(ini.readReal("v", key(kKeys - 1), -1), static_cast<double>(last + 1));
}

}  // namespace
}  // namespace ts
