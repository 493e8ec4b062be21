// Each theme's picture maker; allThemes() (ThemeList.cpp) lists them.
#pragma once
#include <memory>
#include <vector>

#include "tools/levelgen/Theme.h"

namespace ts::levelgen::themes {

// `layout` (0 .. kLayouts - 1) picks one of the theme's arrangements of its backdrop.
using ComposeFn = std::unique_ptr<Composer> (*)(const std::vector<Place>& spots, int layout, Rng& rng);
// NamedTheme reports this count for every theme. A higher count needs new branches in the compose
// functions: underSea and winterVillage, for instance, treat a layout other than 1 or 2 like
// layout 0.
inline constexpr int kLayouts = 3;

// These signatures must match ComposeFn exactly, as the theme list stores the functions as plain
// pointers.
std::unique_ptr<Composer> farm(const std::vector<Place>& spots, int layout, Rng& rng);
std::unique_ptr<Composer> beach(const std::vector<Place>& spots, int layout, Rng& rng);
// Ignores the spots and arranges the scene by zones of height alone.
std::unique_ptr<Composer> underSea(const std::vector<Place>& spots, int layout, Rng& rng);
std::unique_ptr<Composer> nightSky(const std::vector<Place>& spots, int layout, Rng& rng);
std::unique_ptr<Composer> cityStreet(const std::vector<Place>& spots, int layout, Rng& rng);
std::unique_ptr<Composer> kitchen(const std::vector<Place>& spots, int layout, Rng& rng);
std::unique_ptr<Composer> livingRoom(const std::vector<Place>& spots, int layout, Rng& rng);
std::unique_ptr<Composer> garden(const std::vector<Place>& spots, int layout, Rng& rng);
std::unique_ptr<Composer> forest(const std::vector<Place>& spots, int layout, Rng& rng);
std::unique_ptr<Composer> winterVillage(const std::vector<Place>& spots, int layout, Rng& rng);
std::unique_ptr<Composer> harbour(const std::vector<Place>& spots, int layout, Rng& rng);
// Uses the spots, unlike underSea and winterVillage: the shelves are planned around them before
// anything is drawn.
std::unique_ptr<Composer> toyShelf(const std::vector<Place>& spots, int layout, Rng& rng);

}  // namespace ts::levelgen::themes
