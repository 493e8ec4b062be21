// Everything a run of the game needs besides the window: the services of
// engine/Services.h, made from the command line. Each backend adds its own
// audio output, boxes and vibration, then runs the frames.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/EventLog.h"
#include "engine/Services.h"
#include "engine/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/gfx/Assets.h"
#include "engine/net/Http.h"
#include "engine/services/Ads.h"
#include "engine/services/Analytics.h"
#include "engine/services/Vibration.h"
#include "engine/storage/Random.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Dialogs.h"
#include "platform/common/Backend.h"
#include "platform/common/Options.h"

namespace ts {

class Host {
 public:
  // Initialises SDL's image and font libraries; loads the pack's manifests.
  // The backend's services (desktopBackend(), headlessBackend(), webBackend())
  // are handed to the game through services().
  Host(const Options& options, Audio::Output audioOutput, Backend backend);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  void setDialogs(std::unique_ptr<Dialogs> d) { dialogs_ = std::move(d); }
  void setVibration(std::unique_ptr<Vibration> v) { vibration_ = std::move(v); }
  // Other ad services than the scripted ones (the desktop's house ads); not owned.
  void setAdServices(AdService* a, VideoService* v) { adsInUse_ = a, videoInUse_ = v; }
  Services services();
  // A further HTTP client of the backend, for a part that fetches on its own.
  std::unique_ptr<Http> makeHttp() { return backend_.makeHttp(&log); }

  // Automation keeps every event; a window only the latest few (for a bug report).
  static constexpr size_t kDesktopEvents = 256;
  EventLog log;
  Settings settings;
  Assets assets;
  std::unique_ptr<Storage> storage;
  std::unique_ptr<Device> device;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Http> http;
  std::unique_ptr<Audio> audio;
  ScriptedAds ads{&log};
  ScriptedVideo video{&log};
  Random random;
  Dialogs* dialogs() const { return dialogs_.get(); }
  bool packLoaded() const { return packLoaded_; }

 private:
  Backend backend_;
  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<Vibration> vibration_;
  AdService* adsInUse_ = nullptr;
  VideoService* videoInUse_ = nullptr;
  std::filesystem::path tempStorage_;
  bool packLoaded_ = false;
};

// Where an installed game keeps its pack, from the binary's folder: the
// install rules (cmake/Install.cmake) put the binary in PREFIX/bin (the
// Debian package: /usr/games) and the pack in PREFIX/share/twinsight, so any
// prefix works.
inline constexpr const char* kInstalledDataDir = "../share/twinsight";

// The pack beside the binary (build/data for build/twinsight), else the
// installed one (PREFIX/share/twinsight for PREFIX/bin/twinsight).
std::filesystem::path defaultDataDir();

}  // namespace ts
