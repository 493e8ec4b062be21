// Sound effects and music by name: play once, loop, stop every instance of a
// sound, per-sound gain (applied at once to what is playing, and kept for
// later plays), and whether a sound is playing.
//
// Two outputs: SDL_mixer on a real (or, failing that, dummy) audio device for
// the desktop, and a silent clock for headless runs that counts each sound's
// length in frames, so is-playing answers the same on every run.
// Every call is recorded as a "sound" event {op, name, gain}.
//
// The device is opened on a worker thread once openDevice() is called (the
// desktop calls it after its first frame is shown), so that a start never
// waits on a device that is slow to answer or not there; the game thread
// takes the result at its next call. Until then sounds played once stay
// silent and loops wait to start with the device.
#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace ts {

class Assets;
class EventLog;

class Audio {
 public:
  enum class Output { Device, Silent };
  Audio(Assets& assets, EventLog* log, Output output);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  void play(std::string_view name);
  void loop(std::string_view name);
  void stop(std::string_view name);
  void stopAll();
  void setGain(std::string_view name, double gain);  // 0 silent .. 1 full
  double gain(std::string_view name) const;
  bool isPlaying(std::string_view name) const;

  // The silent output's clock: call once a frame with the frame number.
  void tick(int64_t frame);
  bool deviceOpen() const { return deviceOpen_; }
  // Starts opening the device (once; nothing for the silent output).
  void openDevice();
  // Waits for the device to be opened (or found missing); true when it is open.
  bool waitForDevice();
  // The file of a sound arrived after the start (the web build fetches the
  // music later): it is read again, and a loop asked for while it was missing
  // starts now.
  void soundArrived(std::string_view name);

 private:
  struct Voice {
    std::string name;
    int channel = -1;    // mixer channel (device output)
    int64_t until = -1;  // last frame it sounds (silent output); -1 = looping
  };
  void start(std::string_view name, bool looping);
  Mix_Chunk* chunk(const std::string& name);
  // Starts `v` on a mixer channel; a loop whose file is missing waits for it.
  void startOnDevice(Voice& v, bool looping);
  void prune();
  void takeDevice(bool wait);
  // The opened (or failed) device taken into use: the loops asked for start.
  void adoptDevice();

  enum class Opening { Running, Open, Failed };

  Assets& assets_;
  EventLog* log_;
  Output output_;
  bool deviceOpen_ = false;
  bool deviceSettled_ = false;  // the device is open or known to be missing
  std::thread opener_;
  std::atomic<Opening> opening_{Opening::Running};
  int64_t now_ = 0;
  std::map<std::string, double, std::less<>> gains_;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  std::set<std::string, std::less<>> waitingLoops_;  // loops whose file is not there yet
  mutable std::vector<Voice> voices_;
};

}  // namespace ts
