/*
 * Renders the icon once for each entry of kAppIconSizes, writing a PNG into that size's own
 * folder, and stops at the first failure with the files already written left in place.
 */
#include "tools/artgen/AppIcons.h"

#include "tools/artgen/Canvas.h"
#include "tools/artgen/sprites/AppIcon.h"

namespace artgen {

namespace fs = std::filesystem;

bool writeAppIcons(const fs::path& dir, const std::string& name, std::string* error) {
  for (int size : kAppIconSizes) {
    const std::string edge = std::to_string(size);
    const fs::path folder = dir / (edge + "x" + edge) / "apps";
    std::error_code ec;
    fs::create_directories(folder, ec);
    Canvas canvas(size, size);
    // The icon is drawn as paths, so each size is drawn afresh, not resampled.
    cairo_scale(canvas.cr(), static_cast<double>(size) / kAppIconSize, static_cast<double>(size) / kAppIconSize);
    drawAppIcon(canvas.cr());
    const fs::path file = folder / (name + ".png");
    // A folder that could not be made is reported here too, under the name of the file meant for
    // it.
    if (ec || !canvas.writePng(file)) {
      if (error) *error = "cannot write " + file.string();
      return false;
    }
  }
  return true;
}

}  // namespace artgen
