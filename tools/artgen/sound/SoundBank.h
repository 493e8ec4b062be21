// The game's sounds, all synthesized: five short effects and the music loop.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace artgen::sound {

struct SoundDef {
  std::string name;                          // the name the game asks for, e.g. "sound_button"
  std::string file;                          // in the pack, e.g. "sounds/button.wav"
  std::function<std::vector<float>()> make;  // mono samples at kRate
};

std::vector<SoundDef> allSounds();

std::vector<float> buttonClick();
std::vector<float> correctChime();
std::vector<float> errorBuzz();
std::vector<float> victoryArpeggio();
std::vector<float> losePhrase();
// The background loop: exactly 60 seconds, seamless from its end to its start.
std::vector<float> backgroundMusic();

}  // namespace artgen::sound
