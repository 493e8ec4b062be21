/*
 * Builds the manifest text in memory as the calls arrive; save then writes it in one go, replacing
 * what the file held.
 */
#include "tools/artgen/IniWriter.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace artgen {

IniWriter::IniWriter(std::string heading) : text_("; " + heading + "\n") {}

void IniWriter::section(const std::string& name) { text_ += "\n[" + name + "]\n"; }

void IniWriter::key(const std::string& key, const std::string& value) { text_ += key + " = " + value + "\n"; }

void IniWriter::key(const std::string& key, double value) {
  std::ostringstream s;
  // Whole numbers bypass the stream's double formatting, which would turn 1000000 into 1e+06; a
  // value such as 0.5 still goes through it.
  if (value == std::floor(value))
    s << static_cast<long long>(value);
  else
    s << value;
  this->key(key, s.str());
}

bool IniWriter::save(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text_;
  return static_cast<bool>(out);
}

}  // namespace artgen
