#include "platform/desktop/os/DesktopOs.h"

#include <SDL.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/net/Addresses.h"

extern char** environ;

namespace ts {

namespace {

bool writeAll(int fd, std::string_view text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool DesktopOs::networkUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
    const unsigned flags = i->ifa_flags;
    const bool running = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    const bool ip = i->ifa_addr && (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
    up = running && ip;
  }
  freeifaddrs(list);
  return up;
}

void DesktopOs::collectEndedBrowsers() {
  std::erase_if(browsers_, [](pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;  // ended, or not ours any more
  });
}

bool DesktopOs::openBrowser(const std::string& url) {
  // A store link is for a phone: a desktop has no store to hand it to.
  if (!isWebUrl(url)) {
    std::fprintf(stderr, "link not opened, no store on the desktop: %s\n", url.c_str());
    return false;
  }
  // xdg-open returns soon after handing the address over; later calls collect it.
  std::string program = "xdg-open", address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  browsers_.push_back(pid);
  return true;
}

std::filesystem::path DesktopOs::storageDir() {
  if (char* pref = SDL_GetPrefPath("Twinsight", "Twinsight")) {
    std::string text = pref;
    SDL_free(pref);
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "Twinsight";
  return std::filesystem::path("Twinsight");
}

// Temporary file in the same folder, flushed, then renamed over the old file:
// a crash at any moment leaves the old file or the new one, never a mix.
bool DesktopOs::replaceFile(const std::filesystem::path& path, std::string_view text, std::string& why) {
  std::filesystem::path tmp = path;
  tmp += ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  bool ok = writeAll(fd, text);
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    why = std::strerror(errno);  // before the clean-up can change it
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable. The new file is in place by now, so a
  // folder that cannot be synced only weakens that and is not a failure.
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool DesktopOs::appendFile(const std::filesystem::path& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = writeAll(fd, text);
  return (::close(fd) == 0) && ok;
}

}  // namespace ts
