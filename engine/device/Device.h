// What the game asks of the device: its language, the platform it runs as,
// the network, the display, power saving and opening links.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace ts {

class EventLog;
class OsServices;

enum class PlatformType { Android, IOS };

struct DeviceConfig {
  std::optional<std::string> language;            // two-letter code; else from the system locale
  PlatformType platform = PlatformType::Android;  // the desktop build behaves as Android
  std::optional<bool> network;                    // else a real check of the interfaces
  bool launchLinks = true;                        // false: links are only recorded (headless)
  bool canClose = true;                           // false: the game cannot end its own run (a web page)
};

class Device {
 public:
  // `os` (the backend's, may be null: no network, no browser) outlives this.
  Device(DeviceConfig config, EventLog* log, OsServices* os);

  // Two lower-case letters (ISO 639-1) such as "fr"; "en" when unknown.
  std::string language() const;
  PlatformType platform() const { return config_.platform; }
  // The configured answer, else OsServices::networkUp.
  bool networkUp() const;
  void setNetwork(std::optional<bool> on) { config_.network = on; }

  // The display in device pixels; the platform keeps it current.
  int displayWidth() const { return displayW_; }
  int displayHeight() const { return displayH_; }
  void setDisplaySize(int w, int h) {
    displayW_ = w;
    displayH_ = h;
  }

  // Whether the game can close itself: a browser page cannot, so it shows no
  // exit button.
  bool canClose() const { return config_.canClose; }

  // Keeps the screen from dimming while the game runs.
  void screensaverOff();

  // Hands a link the game may open (isOpenableLink: a web address, or a
  // store address of the phones) to the system (OsServices::openBrowser: one
  // argument, never a shell). Records a "link" event for every call. Returns
  // false for any other address, or when the system did not take it.
  bool openLink(const std::string& url);

  // The language part of a locale name ("pt_BR.UTF-8" -> "pt", "C" -> "en").
  static std::string languageOfLocale(const std::string& locale);

 private:
  DeviceConfig config_;
  EventLog* log_;
  OsServices* os_;
  int displayW_ = 480, displayH_ = 800;
};

}  // namespace ts
