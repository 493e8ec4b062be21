#include "platform/headless/OutputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace ts {

namespace {

// "" when `file` is a regular file or does not exist yet.
std::string refusal(const std::filesystem::path& file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0)
    return errno == ENOENT ? std::string() : file.string() + ": " + std::strerror(errno);
  if (!S_ISREG(st.st_mode)) return file.string() + " is not a regular file";
  return {};
}

// A new, empty file of our own beside `file` (never an existing one).
std::filesystem::path makeTemporary(const std::filesystem::path& file) {
  std::string name = file.string() + ".part-XXXXXX";
  std::vector<char> buf(name.begin(), name.end());
  buf.push_back('\0');
  const int fd = ::mkstemp(buf.data());
  if (fd < 0) return {};
  ::fchmod(fd, 0644);
  ::close(fd);
  return std::filesystem::path(buf.data());
}

}  // namespace

std::string replaceOutputFile(const std::filesystem::path& file,
                              const std::function<bool(const std::filesystem::path&)>& write) {
  if (file.empty()) return "no file name";
  if (std::string why = refusal(file); !why.empty()) return why;
  const std::filesystem::path tmp = makeTemporary(file);
  if (tmp.empty()) return "cannot write " + file.string() + ": " + std::strerror(errno);
  // rename() replaces the directory entry itself: were FILE turned into a link
  // meanwhile, the link is replaced, never followed.
  if (!write(tmp) || ::rename(tmp.c_str(), file.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return "cannot write " + file.string();
  }
  return {};
}

}  // namespace ts
