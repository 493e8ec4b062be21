// The interstitial-and-banner service and the video service, as the game sees
// them. Every call is recorded as an "ad" event with "op" and its arguments.
// The scripted implementations below are what the headless runs (and, until
// real ad networks are wired in, the desktop build) use: whether an
// interstitial is loaded or a video available is set from outside.
#pragma once
#include <string>

namespace ts {

class EventLog;

class AdService {
 public:
  static constexpr const char* kLoaded = "Loaded";
  static constexpr const char* kNotLoaded = "Not Loaded";

  virtual ~AdService() = default;
  virtual void init(const std::string& interstitialId) = 0;
  virtual void loadInterstitial() = 0;
  virtual std::string interstitialStatus() = 0;  // kLoaded or kNotLoaded
  virtual void showInterstitial() = 0;
  virtual void addBanner(const std::string& bannerId, int sizeCode) = 0;
  virtual int bannerWidth() = 0;  // display pixels; 0 without a banner
  virtual int bannerHeight() = 0;
  virtual void moveBanner(int x, int y) = 0;
  virtual void removeBanner() = 0;
};

class VideoService {
 public:
  virtual ~VideoService() = default;
  virtual void init(const std::string& appId, const std::string& zone, const std::string& rewardZone) = 0;
  virtual bool available() = 0;
  virtual void show(const std::string& zone) = 0;
};

class ScriptedAds : public AdService {
 public:
  explicit ScriptedAds(EventLog* log) : log_(log) {}
  void setInterstitialReady(bool ready) { ready_ = ready; }

  void init(const std::string& interstitialId) override;
  void loadInterstitial() override;
  std::string interstitialStatus() override;
  void showInterstitial() override;  // showing uses up the loaded interstitial
  void addBanner(const std::string& bannerId, int sizeCode) override;
  int bannerWidth() override;
  int bannerHeight() override;
  void moveBanner(int x, int y) override;
  void removeBanner() override;

 private:
  EventLog* log_;
  bool ready_ = false;
  bool banner_ = false;
};

class ScriptedVideo : public VideoService {
 public:
  explicit ScriptedVideo(EventLog* log) : log_(log) {}
  void setAvailable(bool on) { available_ = on; }

  void init(const std::string& appId, const std::string& zone, const std::string& rewardZone) override;
  bool available() override;
  void show(const std::string& zone) override;

 private:
  EventLog* log_;
  bool available_ = false;
};

}  // namespace ts
