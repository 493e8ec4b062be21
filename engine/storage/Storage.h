// The game's own storage folder (save file, analytics log). On the desktop
// it is the platform's per-user folder (OsServices::storageDir); tests and the
// headless runs pass their own.
#pragma once
#include <filesystem>
#include <string>

namespace ts {

class EventLog;

class Storage {
 public:
  // Creates `dir` if it does not exist.
  Storage(std::filesystem::path dir, EventLog* log);

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path file(const std::string& name) const { return dir_ / name; }

  // Deletes a file of the storage area; records a "save" event with "deleted".
  // Returns whether a file was there.
  bool remove(const std::string& name);

 private:
  std::filesystem::path dir_;
  EventLog* log_;
};

}  // namespace ts
