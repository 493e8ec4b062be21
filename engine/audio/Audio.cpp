/*
 * Turns play, loop and stop requests by name into voices, kept in one list that the mixer or the
 * frame clock empties as sounds end. The worker thread only opens the mixer and stores the outcome
 * in an atomic; the game thread joins it in takeDevice, and adoptDevice then starts the loops
 * collected so far. Voices, gains and loaded chunks are therefore touched by the game thread alone
 * and need no lock. A loop whose file can't be loaded leaves the voice list and waits by name
 * until soundArrived.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/EventLog.h"
#include "engine/WorkerThreads.h"
#include "engine/gfx/Assets.h"

namespace ts {

namespace {
bool openMixer() {
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  // No sound device (a server, a container): carry on with the dummy driver.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // SDL reads the driver name when the audio subsystem starts, so this must sit between the quit
  // and the new init.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}
}  // namespace

Audio::Audio(Assets& assets, EventLog* log, Output output) : assets_(assets), log_(log), output_(output) {
  // The silent output counts as settled from the start, so openDevice returns at once and no mixer
  // call is made.
  deviceSettled_ = output_ == Output::Silent;
}

void Audio::openDevice() {
  if (deviceSettled_ || opener_.joinable()) return;
  auto open = [this] {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) SDL_InitSubSystem(SDL_INIT_AUDIO);
    // Stored last: once the game thread sees a value other than Running, the mixer calls are over
    // and the join is brief.
    opening_ = openMixer() ? Opening::Open : Opening::Failed;
  };
  if constexpr (!kWorkerThreads) {
    open();
    adoptDevice();
    return;
  }
  opener_ = std::thread(open);
}

// On the game thread: once the opener is done, the device is taken into use
// and the loops asked for meanwhile start.
void Audio::takeDevice(bool wait) {
  if (!opener_.joinable() || (!wait && opening_ == Opening::Running)) return;
  // The join also makes opener_ unjoinable, which ends the recursion: adoptDevice calls prune, and
  // prune calls takeDevice again.
  opener_.join();
  adoptDevice();
}

void Audio::adoptDevice() {
  deviceSettled_ = true;
  deviceOpen_ = opening_ == Opening::Open;
  if (!deviceOpen_) {
    voices_.clear();
    return;
  }
  Mix_AllocateChannels(24);
  for (Voice& v : voices_) startOnDevice(v, true);
  prune();
}

void Audio::startOnDevice(Voice& v, bool looping) {
  Mix_Chunk* c = deviceOpen_ ? chunk(v.name) : nullptr;
  // Mix_PlayChannel takes the first free channel and gives -1 when all are busy; such a loop is
  // dropped, not queued.
  v.channel = c ? Mix_PlayChannel(-1, c, looping ? -1 : 0) : -1;
  if (v.channel >= 0)
    Mix_Volume(v.channel, static_cast<int>(gain(v.name) * MIX_MAX_VOLUME + 0.5));
  else if (!c && looping && deviceOpen_)
    waitingLoops_.insert(v.name);
}

void Audio::soundArrived(std::string_view name) {
  const auto it = chunks_.find(name);
  // Only a remembered failure is forgotten, so that chunk() reads the file again; a loaded chunk
  // may be playing and stays.
  if (it != chunks_.end() && !it->second) chunks_.erase(it);
  const auto waiting = waitingLoops_.find(name);
  if (waiting == waitingLoops_.end()) return;
  waitingLoops_.erase(waiting);
  Voice v{std::string(name), -1, -1};
  startOnDevice(v, true);
  if (v.channel >= 0) voices_.push_back(v);
}

bool Audio::waitForDevice() {
  openDevice();
  takeDevice(true);
  return deviceOpen_;
}

void Audio::tick(int64_t frame) {
  now_ = frame;
  takeDevice(false);
}

Audio::~Audio() {
  // The worker uses this object, and destroying a joinable std::thread would terminate the
  // program.
  if (opener_.joinable()) opener_.join();
  if (deviceOpen_) {
    Mix_HaltChannel(-1);
    for (auto& [n, c] : chunks_)
      if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
  }
}

Mix_Chunk* Audio::chunk(const std::string& name) {
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second;
  const SoundAsset* s = assets_.sound(name);
  Mix_Chunk* c = s ? Mix_LoadWAV(s->file.c_str()) : nullptr;
  // A failed load is stored as null too, so later plays don't try the file again.
  chunks_[name] = c;
  return c;
}

void Audio::prune() {
  takeDevice(false);
  const bool opening = !deviceSettled_;
  std::erase_if(voices_, [this, opening](const Voice& v) {
    // The last frame still counts: a 3-frame sound started at frame 10 has until = 12 and goes at
    // frame 13.
    if (output_ == Output::Silent) return v.until >= 0 && v.until < now_;
    if (opening) return v.until >= 0;  // a loop waits for the device
    return !deviceOpen_ || v.channel < 0 || !Mix_Playing(v.channel);
  });
}

void Audio::start(std::string_view name, bool looping) {
  const std::string n(name);
  const double g = gain(name);
  if (log_) log_->add("sound", {{"op", looping ? "loop" : "play"}, {"name", n}, {"gain", g}});
  prune();
  Voice v{n, -1, -1};
  if (output_ == Output::Silent) {
    const SoundAsset* s = assets_.sound(name);
    if (!s) return;  // as on a device: a sound the pack lacks stays silent
    v.until = looping ? -1 : now_ + std::max(1, s->frames) - 1;
  } else if (!deviceSettled_) {
    if (!looping) return;  // the device is not there yet
  } else {
    startOnDevice(v, looping);
    if (v.channel < 0) return;
  }
  voices_.push_back(v);
}

void Audio::play(std::string_view name) { start(name, false); }
void Audio::loop(std::string_view name) { start(name, true); }

void Audio::stop(std::string_view name) {
  if (log_) log_->add("sound", {{"op", "stop"}, {"name", std::string(name)}, {"gain", gain(name)}});
  if (const auto w = waitingLoops_.find(name); w != waitingLoops_.end()) waitingLoops_.erase(w);
  std::erase_if(voices_, [&](const Voice& v) {
    if (v.name != name) return false;
    if (deviceOpen_ && v.channel >= 0) Mix_HaltChannel(v.channel);
    return true;
  });
}

void Audio::stopAll() {
  if (deviceOpen_) Mix_HaltChannel(-1);
  voices_.clear();
  waitingLoops_.clear();
}

void Audio::setGain(std::string_view name, double g) {
  g = std::clamp(g, 0.0, 1.0);
  gains_[std::string(name)] = g;
  if (log_) log_->add("sound", {{"op", "gain"}, {"name", std::string(name)}, {"gain", g}});
  if (!deviceOpen_) return;
  for (const Voice& v : voices_)
    if (v.name == name && v.channel >= 0) Mix_Volume(v.channel, static_cast<int>(g * MIX_MAX_VOLUME + 0.5));
}

double Audio::gain(std::string_view name) const {
  auto it = gains_.find(name);
  return it == gains_.end() ? 1.0 : it->second;
}

bool Audio::isPlaying(std::string_view name) const {
  // Pruning may also adopt the device, hence the cast. A loop waiting for the device counts as
  // playing; one waiting for its file does not.
  const_cast<Audio*>(this)->prune();
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.name == name; });
}

}  // namespace ts
