// The save file `save.ini`: section "GLOBALES" (whole numbers) and section
// "Datos" (the progress grid under "objetos"). Every write opens the file,
// writes its keys and closes it within one event; closing is atomic.
#pragma once
#include <memory>
#include <string>

namespace ts {

class IniFile;
class Runtime;
struct GameState;

inline constexpr const char* kSaveFile = "save.ini";
inline constexpr const char* kGlobals = "GLOBALES";
inline constexpr const char* kData = "Datos";

// One open-write-close of the save file of the run `rt`, with the values of
// its game state. Writes are kept in order; the file is written when close()
// runs or the object goes out of scope. A write that fails is logged; the first
// of a run also tells the player, in a message box, that progress cannot be
// saved and why. Every later save tries again.
class SaveFile {
 public:
  explicit SaveFile(const Runtime& rt);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // A game-wide value under its key in "GLOBALES" (its row of kGameFields):
  // save.write(&GameState::firstzoom).
  void write(int GameState::*field);
  void writeLevel(int level);  // nivel[level] under levelKey(level), in "GLOBALES"
  void writeGrid();            // "objetos" in "Datos", from the grid
  void close();

 private:
  const Runtime& rt_;
  const GameState& state_;
  std::unique_ptr<IniFile> ini_;
};

// "01" .. "09", "10" .. "300": the key of a level's state.
std::string levelKey(int level);

// The loader's read of the whole file into the game state (first-run values
// for missing keys), and saveAll's write of it.
void loadSave(Runtime& rt);
void saveAll(Runtime& rt);

}  // namespace ts
