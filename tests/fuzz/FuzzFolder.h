// A scratch folder for one fuzzing process, removed when it ends. In memory
// (/dev/shm) where there is such a folder: saves sync to disk, and a disk's
// sync would take most of the fuzzer's time.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace ts::fuzz {

class Folder {
 public:
  Folder() {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string tmpl = (base / "twinsight-fuzz-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace ts::fuzz
