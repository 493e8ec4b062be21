/*
 * Builds sounds by summing notes, pads and noise into one float buffer, then scaling and fading
 * the sum. The three generators turn seconds into sample counts at kRate and pass each sample to
 * add, which alone decides whether an index past the ends wraps or is dropped. Layers can
 * therefore be written in any order, but normalize and fadeEdges work on what the buffer already
 * holds and belong after the last layer.
 */
#include "tools/artgen/sound/Synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace artgen::sound {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// One cycle of the pad's tone: a soft sawtooth with its upper harmonics rolled off.
const std::vector<float>& padTable() {
  static const std::vector<float> table = [] {
    const int n = 4096;
    std::vector<float> t(n);
    const double amps[] = {1.0, 0.42, 0.2, 0.1, 0.05, 0.025};
    for (int i = 0; i < n; ++i) {
      double v = 0;
      for (int h = 0; h < 6; ++h) v += amps[h] * std::sin(kTwoPi * (h + 1) * i / n);
      t[static_cast<size_t>(i)] = static_cast<float>(v / 1.6);
    }
    return t;
  }();
  return table;
}

// Blends linearly between neighbouring entries, the last one with the first: phase 0.9999 of 4096
// entries gives position 4095.59, 59 % of the way from entry 4095 to entry 0. The phase must not
// be negative.
float lookup(const std::vector<float>& table, double phase) {
  const double pos = phase * static_cast<double>(table.size());
  const size_t i = static_cast<size_t>(pos) % table.size();
  const double f = pos - std::floor(pos);
  return static_cast<float>(table[i] + (table[(i + 1) % table.size()] - table[i]) * f);
}

}  // namespace

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

namespace voices {
// These lists fill Voice by position (partials, attack, release, vibratoHz, vibratoDepth, glide),
// so reordering its members changes the sounds.
Voice marimba() { return {{{1, 1, 0.42}, {3.93, 0.3, 0.06}, {9.2, 0.06, 0.02}}, 0.002, 0.06}; }
Voice bell() { return {{{1, 1, 0.9}, {2.0, 0.28, 0.45}, {3.01, 0.12, 0.22}, {5.43, 0.05, 0.08}}, 0.002, 0.15}; }
Voice softKeys() { return {{{1, 1, 1.1}, {2, 0.22, 0.5}, {3, 0.05, 0.25}}, 0.012, 0.25, 4.5, 0.04}; }
Voice bass() { return {{{1, 1, 0.9}, {2, 0.18, 0.3}}, 0.01, 0.15}; }
Voice buzz() { return {{{1, 1, 0}, {3, 0.28, 0}, {5, 0.1, 0}, {0.5, 0.35, 0}}, 0.012, 0.05, 11, 0.12}; }
}  // namespace voices

Track::Track(double seconds, bool loop)
    : loop_(loop), samples_(static_cast<size_t>(std::llround(seconds * kRate)), 0.0f) {}

// In a loop, the second modulo handles negative indices, since % keeps the sign: with n = 100, -1
// becomes -1, then 99.
void Track::add(long index, float value) {
  const long n = static_cast<long>(samples_.size());
  if (loop_)
    index = ((index % n) + n) % n;
  else if (index < 0 || index >= n)
    return;
  samples_[static_cast<size_t>(index)] += value;
}

void Track::note(double start, double length, double hz, double amp, const Voice& voice) {
  // How long the note rings: its length and release, or until every partial has decayed.
  double ring = 0;
  bool steady = false;
  for (const auto& p : voice.partials) {
    if (p.decay <= 0) steady = true;
    ring = std::max(ring, p.decay * 6);
  }
  // Six decay times leave about 0.25 % of a partial, so rendering stops there: a marimba note of 4
  // s ends at 6 * 0.42 = 2.52 s, not 4.06 s. One partial without decay keeps the full length.
  const double total = steady ? length + voice.release : std::min(length + voice.release, std::max(ring, 0.05));
  const long first = std::lround(start * kRate), count = std::lround(total * kRate);
  std::vector<double> phase(voice.partials.size(), 0.0);
  for (long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double env = std::min(1.0, t / voice.attack);
    if (t > length) env *= std::max(0.0, 1.0 - (t - length) / voice.release);
    // Fades a note that is cut at its ring time, which would otherwise click. When the total is
    // length plus release, this equals the fade above and the two multiply into a squared curve.
    if (!steady && t > total - voice.release) env *= std::max(0.0, (total - t) / voice.release);
    // The slide ends with the note's length and holds through the release: -1.5 semitones takes
    // 155 Hz to about 142 Hz.
    double semis = voice.glide * std::min(1.0, t / std::max(length, 1e-3));
    if (voice.vibratoDepth > 0)
      semis += voice.vibratoDepth * std::sin(kTwoPi * voice.vibratoHz * t) * std::min(1.0, t / 0.15);
    const double f = hz * std::pow(2.0, semis / 12.0);
    double v = 0;
    for (size_t k = 0; k < voice.partials.size(); ++k) {
      const Partial& p = voice.partials[k];
      // Phase is accumulated because glide and vibrato change f from sample to sample; computing
      // it from f * t would make the wave jump.
      phase[k] += f * p.ratio / kRate;
      phase[k] -= std::floor(phase[k]);
      const double d = p.decay > 0 ? std::exp(-t / p.decay) : 1.0;
      v += p.amp * d * std::sin(kTwoPi * phase[k]);
    }
    add(first + i, static_cast<float>(amp * env * v));
  }
}

void Track::pad(double start, double length, double hz, double amp, double attack, double release) {
  const std::vector<float>& table = padTable();
  const long first = std::lround(start * kRate), count = std::lround((length + release) * kRate);
  const double detune = std::pow(2.0, 4.0 / 1200.0);  // four cents apart
  double pa = 0, pb = 0.37;
  for (long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double env = t < attack ? 0.5 - 0.5 * std::cos(3.14159265358979 * t / attack) : 1.0;
    if (t > length) env *= 0.5 + 0.5 * std::cos(3.14159265358979 * std::min(1.0, (t - length) / release));
    const double swell = 1.0 + 0.08 * std::sin(kTwoPi * 0.23 * t);
    // One oscillator is raised and the other lowered by the same factor, so at 440 Hz they run
    // about 2 Hz apart and beat slowly.
    pa += hz * detune / kRate;
    pb += hz / detune / kRate;
    pa -= std::floor(pa);
    pb -= std::floor(pb);
    const double v = 0.5 * (lookup(table, pa) + lookup(table, pb));
    add(first + i, static_cast<float>(amp * env * swell * v));
  }
}

void Track::noise(double start, double length, double amp, double decay, double smoothing, uint32_t seed) {
  // Xorshift never leaves zero, so a zero seed is replaced. Equal seeds give equal noise.
  uint32_t x = seed ? seed : 0x9E3779B9u;
  double low = 0;
  const long first = std::lround(start * kRate), count = std::lround(length * kRate);
  for (long i = 0; i < count; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    const double white = static_cast<double>(x) / 4294967295.0 * 2.0 - 1.0;
    // A one-pole low-pass: smoothing 0 passes the white noise unchanged, 0.55 moves 45 % of the
    // way to each new value.
    low += (white - low) * (1.0 - smoothing);
    const double t = static_cast<double>(i) / kRate;
    add(first + i, static_cast<float>(amp * std::exp(-t / decay) * low));
  }
}

double Track::peak() const {
  double p = 0;
  for (float s : samples_) p = std::max(p, static_cast<double>(std::fabs(s)));
  return p;
}

void Track::normalize(double targetPeak) {
  const double p = peak();
  // A silent track stays as it is, which also avoids dividing by zero.
  if (p <= 0) return;
  const float k = static_cast<float>(targetPeak / p);
  for (float& s : samples_) s *= k;
}

void Track::fadeEdges(double in, double out) {
  assert(!loop_ && "a looping track has no edges to fade");
  const size_t n = samples_.size();
  const size_t a = std::min(n, static_cast<size_t>(in * kRate)), b = std::min(n, static_cast<size_t>(out * kRate));
  for (size_t i = 0; i < a; ++i) samples_[i] *= static_cast<float>(i) / static_cast<float>(a);
  for (size_t i = 0; i < b; ++i) samples_[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(b);
}

}  // namespace artgen::sound
