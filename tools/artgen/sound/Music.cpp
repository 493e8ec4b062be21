// The background loop: 20 bars at 80 beats a minute (exactly 60 seconds) in
// C major. Soft pads hold the chords, a marimba ripples through them, a mellow
// keys melody comes and goes, and a round bass marks the bar. Notes that ring
// past the end wrap to the start, so the loop has no seam.
#include <vector>

#include "tools/artgen/sound/SoundBank.h"
#include "tools/artgen/sound/Synth.h"

namespace artgen::sound {

namespace {

constexpr double kBeat = 0.75;  // 80 bpm
constexpr int kBars = 20;

struct Chord {
  int root;              // bass note
  std::vector<int> pad;  // the held voicing
  std::vector<int> arp;  // tones for the marimba, low to high
};

struct MelodyNote {
  int bar;
  double beat, length;
  int note;
};

// C | Am | F | G | C | Em | F | G ; Am | F | C | G | Am | F | Dm | G ; F | C | Dm | G
std::vector<Chord> progression() {
  const Chord C{36, {60, 64, 67}, {60, 64, 67, 72}}, Am{45, {57, 60, 64}, {57, 60, 64, 69}},
      F{41, {57, 60, 65}, {53, 57, 60, 65}}, G{43, {55, 59, 62}, {55, 59, 62, 67}},
      Em{40, {55, 59, 64}, {52, 55, 59, 64}}, Dm{38, {57, 62, 65}, {50, 53, 57, 62}};
  return {C, Am, F, G, C, Em, F, G, Am, F, C, G, Am, F, Dm, G, F, C, Dm, G};
}

std::vector<MelodyNote> melody() {
  return {
      // First phrase, answered by the second.
      {0, 0, 1.5, 76},
      {0, 1.5, 0.5, 74},
      {0, 2, 1, 72},
      {0, 3, 1, 67},
      {1, 0, 1.5, 69},
      {1, 1.5, 0.5, 72},
      {1, 2, 2, 76},
      {2, 0, 1, 77},
      {2, 1, 1, 76},
      {2, 2, 1, 72},
      {2, 3, 1, 69},
      {3, 0, 1.5, 71},
      {3, 1.5, 0.5, 72},
      {3, 2, 2, 74},
      {4, 0, 1, 76},
      {4, 1, 1, 79},
      {4, 2, 1, 76},
      {4, 3, 1, 72},
      {5, 0, 1.5, 71},
      {5, 1.5, 0.5, 76},
      {5, 2, 2, 79},
      {6, 0, 1, 81},
      {6, 1, 1, 79},
      {6, 2, 1, 77},
      {6, 3, 1, 76},
      {7, 0, 3, 74},
      // The middle part climbs a little higher.
      {8, 0, 2, 76},
      {8, 2, 2, 81},
      {9, 0, 1, 81},
      {9, 1, 1, 79},
      {9, 2, 2, 77},
      {10, 0, 1, 76},
      {10, 1, 1, 79},
      {10, 2, 2, 84},
      {11, 0, 1.5, 83},
      {11, 1.5, 0.5, 81},
      {11, 2, 2, 79},
      {12, 0, 1, 76},
      {12, 1, 1, 81},
      {12, 2, 1, 84},
      {12, 3, 1, 83},
      {13, 0, 2, 81},
      {13, 2, 2, 77},
      {14, 0, 1, 74},
      {14, 1, 1, 77},
      {14, 2, 1, 81},
      {14, 3, 1, 77},
      {15, 0, 2, 79},
      {15, 2, 2, 74},
      // A quiet close that leads back to the top.
      {16, 0, 2, 84},
      {16, 2, 2, 81},
      {17, 0, 4, 79},
      {18, 0, 2, 77},
      {18, 2, 1, 76},
      {18, 3, 1, 74},
      {19, 0, 2, 74},
      {19, 2, 1, 71},
      {19, 3, 1, 74},
  };
}

// Which chord tone the marimba plays on each eighth of a bar, by section.
const int kRipple[3][8] = {
    {0, 1, 2, 3, 2, 1, 2, 1}, {0, 2, 1, 3, 0, 2, 1, 3}, {0, -1, 2, -1, 3, -1, 2, -1},  // -1: rest, the close breathes
};

}  // namespace

std::vector<float> backgroundMusic() {
  Track t(kBars * 4 * kBeat, true);
  const auto chords = progression();
  const Voice marimba = voices::marimba(), keys = voices::softKeys(), bass = voices::bass();
  const double bar = 4 * kBeat;
  for (int b = 0; b < kBars; ++b) {
    const Chord& c = chords[static_cast<size_t>(b)];
    const double at = b * bar;
    // The close thins the ripple out, then its last bar runs back into the top.
    const int section = b < 8 ? 0 : (b < 16 || b == kBars - 1 ? 1 : 2);
    for (int n : c.pad) t.pad(at, bar, midiHz(n), 0.07);
    t.note(at, 1.4, midiHz(c.root), 0.32, bass);
    t.note(at + 2 * kBeat, 1.0, midiHz(c.root + (b % 4 == 3 ? 7 : 0)), 0.22, bass);
    for (int e = 0; e < 8; ++e) {
      const int idx = kRipple[section][e];
      if (idx < 0) continue;
      // A lilt: the off-beats are softer, the first of each bar a touch louder.
      const double amp = (e == 0 ? 0.2 : (e % 2 ? 0.11 : 0.15));
      t.note(at + e * kBeat / 2, 1.2, midiHz(c.arp[static_cast<size_t>(idx)] + 12), amp, marimba);
    }
  }
  for (const MelodyNote& m : melody())
    t.note(m.bar * bar + m.beat * kBeat, m.length * kBeat * 0.92, midiHz(m.note), 0.22, keys);
  t.normalize(0.5);
  return t.samples();
}

}  // namespace artgen::sound
