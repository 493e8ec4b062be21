// A small additive synthesizer: notes made of sine partials with their own
// decays, written into a track. A looping track wraps what runs past its end
// back to its start, so a loop's seam is as smooth as the rest of it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace artgen::sound {

constexpr int kRate = 22050;

double midiHz(double note);  // 69 = A4 = 440 Hz

struct Partial {
  double ratio;  // of the note's frequency
  double amp;
  double decay;  // seconds to fall to 1/e; 0 holds steady
};

struct Voice {
  std::vector<Partial> partials;
  double attack = 0.005;                   // seconds
  double release = 0.08;                   // seconds after the note's length
  double vibratoHz = 0, vibratoDepth = 0;  // depth in semitones
  double glide = 0;                        // semitones the pitch slides over the note
};

namespace voices {
Voice marimba();
Voice bell();
Voice softKeys();  // a mellow electric piano for melodies
Voice bass();
Voice buzz();  // odd harmonics, for the error sound
}  // namespace voices

class Track {
 public:
  Track(double seconds, bool loop);
  size_t size() const { return samples_.size(); }
  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }

  void note(double start, double length, double hz, double amp, const Voice& voice);
  // A sustained chord tone from a rich wavetable: two detuned oscillators,
  // slow attack and release, a gentle swell.
  void pad(double start, double length, double hz, double amp, double attack = 0.8, double release = 1.4);
  // Filtered noise, for clicks and air.
  void noise(double start, double length, double amp, double decay, double smoothing, uint32_t seed);

  void add(long index, float value);
  double peak() const;
  void normalize(double targetPeak);
  // Fades the first and last `seconds` (not for loops).
  void fadeEdges(double in, double out);

 private:
  bool loop_;
  std::vector<float> samples_;
};

}  // namespace artgen::sound
