// A save file of any bytes, loaded as the game loads it at start-up: the game
// state that comes out keeps every invariant of the progress, and no number is
// outside what play can reach.
#include <cstdint>
#include <fstream>
#include <string>

#include "core/GameState.h"
#include "core/Invariants.h"
#include "core/SaveFile.h"
#include "engine/EventLog.h"
#include "engine/Runtime.h"
#include "engine/storage/Storage.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/support/TestOs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ts::fuzz::Folder folder;
  static ts::EventLog log(64);
  static ts::Storage storage(folder.path(), &log);
  // Each input starts from an empty folder: a file kept aside is not read again.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder.path(), ec))
    std::filesystem::remove_all(e.path(), ec);
  std::ofstream(storage.file(ts::kSaveFile), std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  ts::Services svc;
  svc.storage = &storage;
  svc.log = &log;
  svc.os = &ts::test::testOs();
  ts::Runtime rt(svc);
  ts::makeGameState(rt);
  ts::loadSave(rt);
  const ts::GameState& g = ts::gs(rt);
  if (!ts::checkLevels(g).empty()) __builtin_trap();
  if (g.level < 0 || g.level > ts::kLevels + 1 || g.score < 0 || g.ok < 0 || g.ok > 5 * ts::kLevels) __builtin_trap();
  if (g.up < 0 || g.up > ts::kLevels || g.review < 0 || g.pantallas < 1 || g.pantallas > ts::kPages) __builtin_trap();
  ts::saveAll(rt);  // what was loaded writes back without a fault
  return 0;
}
