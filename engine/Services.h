// The services a running game uses, made by the platform backend: everything
// that differs between the desktop, the web and the headless runs (HTTP, the
// operating system, boxes, vibration, ads) is an interface here, implemented
// under platform/. The runtime and the game borrow them; the backend owns
// them and outlives the runtime.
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
class OsServices;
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
  OsServices* os = nullptr;  // the network state, links, the storage folder, durable saves
  const Settings* settings = nullptr;
};

}  // namespace ts
