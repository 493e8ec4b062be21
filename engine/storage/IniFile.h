// An INI file opened, read or written, and closed within one event handler.
//
// Contract:
// - The constructor reads the file if it exists; a missing or unreadable file
//   is an empty one, and source() says which it was, so that the caller never
//   writes over a file it could not read.
// - Malformed lines (a section without its "]", a line without "=") are
//   skipped one by one; the lines after them still read.
// - Writes change memory only; close() writes the whole file atomically
//   (temporary file in the same folder, flushed to disk, renamed over the old
//   one), so a crash at any moment leaves either the old or the new file.
// - close() records one "save" event with "file" and "keys" (the keys in the
//   order they were written, duplicates kept) when anything was written; a
//   close with no writes writes nothing and records nothing.
// - The destructor closes a file that was not closed.
// - Sections and keys whose names hold a line break or a bracket are never
//   written back.
// - Numbers are written as whole numbers when they are whole ("12"), else in
//   full precision.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ts {

class EventLog;
class OsServices;

class IniFile {
 public:
  // Far above what any file of the game reaches (a whole save is under
  // 8 KiB); a larger file is not read. Below it a file padded with what the
  // game does not know still gives the keys it does know.
  static constexpr std::uintmax_t kMaxFileSize = 4u << 20;

  enum class Source {
    Missing,     // no file: an empty one
    Read,        // read (possibly with malformed lines skipped)
    Unreadable,  // there, but not a regular file or not readable
    TooLarge,    // there, but over kMaxFileSize
  };

  // `os` writes the file at close() (OsServices::replaceFile) and outlives this.
  IniFile(std::filesystem::path path, EventLog* log, OsServices& os);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  double readReal(const std::string& section, const std::string& key, double def) const;
  std::string readString(const std::string& section, const std::string& key, const std::string& def) const;
  bool keyExists(const std::string& section, const std::string& key) const;
  Source source() const;
  std::uintmax_t sourceSize() const;  // bytes read; 0 unless source() is Read

  // Drops every key (and every section) for which `keep` is false; the file
  // then writes without them at the next close, even with nothing written.
  // Returns how many keys were dropped.
  int retainOnly(const std::function<bool(const std::string& section, const std::string& key)>& keep);

  void writeReal(const std::string& section, const std::string& key, double value);
  void writeString(const std::string& section, const std::string& key, const std::string& value);

  // Returns whether the file was written (true also when there was nothing to
  // write). A failed close records "failed" and "why" in its "save" event.
  bool close();
  // Why the last close() failed ("No space left on device"); "" after one that wrote.
  const std::string& failure() const;

  // Removes the temporary files that close() leaves behind when the process
  // is killed half-way: "<name>.tmp-<digits>" beside `path`, regular files only.
  // Returns how many were removed.
  static int removeStaleTemporaries(const std::filesystem::path& path);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ts
