/*
 * Maps a time of day to the full set of sky, tint and light values a scene is painted with.
 * makeMood starts from the defaults in Mood and lets one case overwrite what differs, so a value
 * that a case leaves out keeps its default; by day, for example, tintAmount stays 0. pickMood
 * draws the case at random and hands it to makeMood.
 */
#include "tools/levelgen/Mood.h"

#include <cassert>
#include <cstddef>

namespace ts::levelgen {

Mood makeMood(MoodKind k) {
  Mood m;
  switch (k) {
    case MoodKind::Day:
      m.light.reach = 0.35;
      m.name = "day";
      m.skyTop = hex(0x4FA3E0), m.skyBottom = hex(0xCDEBFA), m.haze = hex(0xC4E2F2);
      break;
    case MoodKind::Morning:
      m.light.reach = 0.7;
      m.name = "morning";
      m.skyTop = hex(0x7DB8E8), m.skyBottom = hex(0xFBE3D2), m.haze = hex(0xE6DCE6);
      m.tint = hex(0xFFF1E6), m.tintAmount = 0.4;
      m.sunColor = hex(0xFFE9B0);
      break;
    case MoodKind::Golden:
      m.light.reach = 0.9;
      m.name = "golden hour";
      m.skyTop = hex(0x6C9BD2), m.skyBottom = hex(0xFFD9A0), m.haze = hex(0xF2D3AE);
      m.tint = hex(0xFFE2B8), m.tintAmount = 0.55;
      m.sunColor = hex(0xFFD27A);
      m.light.shadowColor = hex(0x4A2E40);
      break;
    case MoodKind::Sunset:
      m.light.reach = 1.0;
      m.name = "sunset";
      m.skyTop = hex(0x5B4A8E), m.skyBottom = hex(0xFF9E6B), m.haze = hex(0xD98C8C);
      m.tint = hex(0xFFB99A), m.tintAmount = 0.5;
      m.sunColor = hex(0xFFB060);
      m.lit = true;
      m.light.shadowColor = hex(0x3A1E3E), m.light.shadow = 0.32;
      break;
    case MoodKind::Dusk:
      m.light.reach = 0.45;
      m.name = "dusk";
      m.skyTop = hex(0x1F2B5B), m.skyBottom = hex(0xB07AA8), m.haze = hex(0x7A6A9A);
      m.tint = hex(0x9FA2D8), m.tintAmount = 0.55;
      m.moon = true, m.stars = true, m.lit = true;
      m.light.shadowColor = hex(0x10102A), m.light.shadow = 0.35, m.light.evening = true;
      break;
    case MoodKind::Night:
      m.light.reach = 0.3;
      m.name = "night";
      m.skyTop = hex(0x0B1233), m.skyBottom = hex(0x2E3F7A), m.haze = hex(0x34427A);
      m.tint = hex(0x7F8CCF), m.tintAmount = 0.6;
      m.moon = true, m.stars = true, m.lit = true;
      m.sunColor = hex(0xF4F1DC);
      m.light.shadowColor = hex(0x05061A), m.light.shadow = 0.4, m.light.sheen = 0.25, m.light.evening = true;
      break;
  }
  // Light carries its own copy of the haze colour, which drawItem uses to veil far objects.
  // Copying it after the switch keeps land and objects fading to the same colour in whichever mood
  // was chosen.
  m.light.haze = m.haze;
  return m;
}

Mood pickMood(Rng& rng, const std::vector<double>& weights) {
  // The drawn index is cast straight to MoodKind, so the weights must follow the enum's order; a
  // seventh weight could yield a value that no case handles.
  assert(weights.size() == 6 && "one weight per MoodKind");
  return makeMood(static_cast<MoodKind>(rng.weighted(weights)));
}

}  // namespace ts::levelgen
