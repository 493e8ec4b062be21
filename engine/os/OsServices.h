// What the engine needs from the operating system, and nothing more: each
// platform backend (desktop, web, headless) supplies its own and hands it over
// in the game's Services (`Services::os`), so the engine itself never calls the
// OS. The desktop one is platform/desktop/os/DesktopOs.cpp.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace ts {

class OsServices {
 public:
  virtual ~OsServices() = default;

  // True when the device can reach a network (desktop: a non-loopback
  // interface is up and running with an IPv4 or IPv6 address).
  virtual bool networkUp() = 0;

  // Hands `url` to the system's browser or store. The caller has already
  // checked it with isOpenableLink (engine/net/Addresses.h): a web address
  // with a host or a store address, without blanks or control characters.
  // The implementation passes it on as one argument, never through a shell,
  // and may refuse what its system cannot open (a desktop has no store).
  // Returns whether it was handed on.
  virtual bool openBrowser(const std::string& url) = 0;

  // Collects the browsers started earlier that have ended (desktop: so none
  // stays a zombie). Called on every link the game opens, refused or not.
  virtual void collectEndedBrowsers() = 0;

  // The game's per-user folder for its own files, created if missing; no
  // trailing separator.
  virtual std::filesystem::path storageDir() = 0;

  // Replaces the file at `path` by `text` so that a crash or a power cut at
  // any moment leaves either the old file or the new one, whole: written
  // aside in the same folder, flushed to the disk, renamed over the old one,
  // and the rename itself made durable. Returns whether the new file is in
  // place; when it is not, `why` says what the system answered ("No space
  // left on device").
  virtual bool replaceFile(const std::filesystem::path& path, std::string_view text, std::string& why) = 0;

  // Adds `text` at the end of the file at `path`, creating it if missing. A
  // symbolic link there is never followed (the append fails), so a link
  // planted in the storage folder cannot make the game write elsewhere.
  // Returns whether the whole text was written.
  virtual bool appendFile(const std::filesystem::path& path, std::string_view text) = 0;
};

}  // namespace ts
