#include "tools/artgen/sound/SoundBank.h"

#include "tools/artgen/sound/Synth.h"

namespace artgen::sound {

std::vector<SoundDef> allSounds() {
  return {
      {"sound_button", "sounds/button.wav", buttonClick},
      {"sound_correct", "sounds/correct.wav", correctChime},
      {"sound_error", "sounds/error.wav", errorBuzz},
      {"sound_victory", "sounds/victory.wav", victoryArpeggio},
      {"sound_lose", "sounds/lose.wav", losePhrase},
      {"sound_background", "sounds/background.wav", backgroundMusic},
  };
}

// A soft wooden tock: a short pitched knock over a breath of noise.
std::vector<float> buttonClick() {
  Track t(0.12, false);
  Voice knock{{{1, 1, 0.018}, {2.6, 0.25, 0.008}}, 0.001, 0.02, 0, 0, -5};
  t.note(0, 0.06, 1150, 0.8, knock);
  t.noise(0, 0.02, 0.18, 0.004, 0.55, 7);
  t.normalize(0.55);
  t.fadeEdges(0.0005, 0.01);
  return t.samples();
}

// Two bright bell notes a fifth apart: found it!
std::vector<float> correctChime() {
  Track t(0.95, false);
  const Voice bell = voices::bell();
  t.note(0.0, 0.6, midiHz(84), 0.6, bell);    // C6
  t.note(0.09, 0.8, midiHz(91), 0.7, bell);   // G6
  t.note(0.09, 0.8, midiHz(96), 0.12, bell);  // C7 sparkle
  t.normalize(0.7);
  t.fadeEdges(0.001, 0.08);
  return t.samples();
}

// Two short low hums sliding down: not this one. Rounded, never harsh.
std::vector<float> errorBuzz() {
  Track t(0.42, false);
  Voice buzz = voices::buzz();
  buzz.glide = -1.5;
  t.note(0.0, 0.12, 155, 0.6, buzz);
  t.note(0.17, 0.16, 138, 0.6, buzz);
  t.normalize(0.45);
  t.fadeEdges(0.002, 0.04);
  return t.samples();
}

// A rising major arpeggio on marimba and bells, landing on a ringing chord.
std::vector<float> victoryArpeggio() {
  Track t(2.2, false);
  const Voice marimba = voices::marimba(), bell = voices::bell();
  const int notes[] = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
  for (int i = 0; i < 5; ++i) {
    const double at = i * 0.11;
    t.note(at, 1.4, midiHz(notes[i]), 0.55, marimba);
    t.note(at, 1.0, midiHz(notes[i] + 12), 0.12, bell);
  }
  const double landing = 0.62;
  for (int n : {72, 76, 79, 84}) t.note(landing, 1.4, midiHz(n), 0.3, bell);
  t.pad(landing - 0.05, 0.9, midiHz(60), 0.18, 0.08, 0.6);
  t.pad(landing - 0.05, 0.9, midiHz(67), 0.14, 0.08, 0.6);
  t.note(landing + 0.25, 1.0, midiHz(96), 0.14, bell);
  t.note(landing + 0.4, 1.0, midiHz(100), 0.1, bell);
  t.normalize(0.75);
  t.fadeEdges(0.001, 0.25);
  return t.samples();
}

// A gentle sigh: four soft notes stepping down, the last one wavering.
std::vector<float> losePhrase() {
  Track t(1.6, false);
  Voice keys = voices::softKeys();
  const int notes[] = {67, 66, 65};  // G4 F#4 F4
  for (int i = 0; i < 3; ++i) t.note(i * 0.26, 0.24, midiHz(notes[i]), 0.5, keys);
  Voice last = keys;
  last.vibratoDepth = 0.25;
  last.vibratoHz = 5.5;
  t.note(0.78, 0.55, midiHz(64), 0.55, last);  // E4
  t.pad(0.0, 0.95, midiHz(48), 0.12, 0.1, 0.5);
  t.pad(0.0, 0.95, midiHz(55), 0.08, 0.1, 0.5);
  t.normalize(0.6);
  t.fadeEdges(0.003, 0.2);
  return t.samples();
}

}  // namespace artgen::sound
