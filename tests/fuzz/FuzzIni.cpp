// The INI reader on any bytes: it reads what it can, never crashes, and what
// it writes back reads again the same.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/IniFile.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/support/TestOs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ts::fuzz::Folder folder;
  const auto file = folder.path() / "save.ini";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::string level, grid;
  {
    ts::IniFile ini(file, nullptr, ts::test::testOs());
    level = ini.readString("GLOBALES", "level", "none");
    grid = ini.readString("Datos", "objetos", "");
    ini.readReal("GLOBALES", "marcador", 0);
    ini.writeReal("GLOBALES", "level", 7);
    ini.writeString("Datos", "objetos", grid);
    if (!ini.close()) return 0;  // a file the game could not read is kept as it is
  }
  ts::IniFile again(file, nullptr, ts::test::testOs());
  if (again.readReal("GLOBALES", "level", 0) != 7) __builtin_trap();
  if (again.readString("Datos", "objetos", "") != grid) __builtin_trap();
  return 0;
}
