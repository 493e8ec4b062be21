// An INI file opened, read or written, and closed within one event handler.
//
// Contract:
// - The constructor reads the file if it exists; a missing or unreadable file
//   is an empty one.
// - Writes change memory only; close() writes the whole file atomically
//   (temporary file in the same folder, flushed to disk, renamed over the old
//   one), so a crash at any moment leaves either the old or the new file.
// - close() records one "save" event with "file" and "keys" (the keys in the
//   order they were written, duplicates kept) when anything was written; a
//   close with no writes writes nothing and records nothing.
// - The destructor closes a file that was not closed.
// - Numbers are written as whole numbers when they are whole ("12"), else in
//   full precision.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ts {

class EventLog;

class IniFile {
 public:
  IniFile(std::filesystem::path path, EventLog* log);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  double readReal(const std::string& section, const std::string& key, double def) const;
  std::string readString(const std::string& section, const std::string& key, const std::string& def) const;
  bool keyExists(const std::string& section, const std::string& key) const;

  void writeReal(const std::string& section, const std::string& key, double value);
  void writeString(const std::string& section, const std::string& key, const std::string& value);

  // Returns whether the file was written (true also when there was nothing to write).
  bool close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ts
