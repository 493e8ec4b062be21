// Writes a manifest: sections of `key = value` lines, in the order given.
#pragma once
#include <filesystem>
#include <string>

namespace artgen {

class IniWriter {
 public:
  explicit IniWriter(std::string heading);  // a comment on the first line
  void section(const std::string& name);
  void key(const std::string& key, const std::string& value);
  void key(const std::string& key, double value);
  const std::string& text() const { return text_; }
  bool save(const std::filesystem::path& file) const;

 private:
  std::string text_;
};

}  // namespace artgen
