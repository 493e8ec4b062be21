// The save file `save.ini`: section "GLOBALES" (whole numbers) and section
// "Datos" (the progress grid under "objetos"). Every write opens the file,
// writes its keys and closes it within one event; closing is atomic.
#pragma once
#include <memory>
#include <string>

namespace ts {

class IniFile;

inline constexpr const char* kSaveFile = "save.ini";
inline constexpr const char* kGlobals = "GLOBALES";
inline constexpr const char* kData = "Datos";

// One open-write-close of the save file. Writes are kept in order; the file is
// written when close() runs or the object goes out of scope. A write that
// fails is logged; the first of a run also tells the player, in a message
// box, that progress cannot be saved and why. Every later save tries again.
class SaveFile {
 public:
  SaveFile();
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  void write(const std::string& key, int value);  // section "GLOBALES"
  void writeGrid();                               // "objetos" in "Datos", from gs().grid
  void close();

 private:
  std::unique_ptr<IniFile> ini_;
};

// "01" .. "09", "10" .. "300": the key of a level's state.
std::string levelKey(int level);

// The loader's read of the whole file into the game state (first-run values
// for missing keys), and saveAll's write of it.
void loadSave();
void saveAll();

}  // namespace ts
