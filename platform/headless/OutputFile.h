// Files a script asks for (`state FILE`, `screenshot FILE`): written aside in
// the same folder and renamed over FILE, so a reader never sees half a file
// and nothing is ever written through what FILE is. FILE must be a regular
// file or a new path: a symlink, a fifo, a device node or a folder is refused
// and left alone.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace ts {

// `write` fills the fresh file it is given and returns whether it could.
// Returns "" once FILE holds the new content, else why it does not (FILE is
// then unchanged and no temporary file is left).
std::string replaceOutputFile(const std::filesystem::path& file,
                              const std::function<bool(const std::filesystem::path&)>& write);

}  // namespace ts
