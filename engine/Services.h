// The services a running game uses, made by the platform backend. The runtime
// and the game borrow them; the backend owns them and outlives the runtime.
#pragma once

namespace ts {

class AdService;
class Analytics;
class Assets;
class Audio;
class Device;
class Dialogs;
class EventLog;
class Http;
class Random;
struct Settings;
class Storage;
class Vibration;
class VideoService;

struct Services {
  EventLog* log = nullptr;
  Assets* assets = nullptr;
  Audio* audio = nullptr;
  Http* http = nullptr;
  Dialogs* dialogs = nullptr;
  Device* device = nullptr;
  Storage* storage = nullptr;
  Analytics* analytics = nullptr;
  Vibration* vibration = nullptr;
  AdService* ads = nullptr;
  VideoService* video = nullptr;
  Random* random = nullptr;
  const Settings* settings = nullptr;
};

}  // namespace ts
