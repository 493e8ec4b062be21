#include "tools/artgen/Pack.h"

namespace artgen {

bool writeSheet(const std::filesystem::path&, std::string* error) {
  if (error) *error = "not yet";
  return false;
}

}  // namespace artgen
