/*
 * Builds and owns the services of one run: the SDL libraries first, then storage, device,
 * analytics, HTTP, audio and vibration, and last the deployment settings and the content pack. The
 * order counts, as analytics is built on the storage. services() hands out plain pointers to these
 * parts, so their holders must not outlast the Host.
 */
#include "platform/common/Host.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "core/Deployment.h"
#include "platform/common/DeployFile.h"

namespace ts {

std::filesystem::path defaultDataDir() {
  char* base = SDL_GetBasePath();
  if (!base) return "data";
  // The path copies the string, which the caller must free.
  const std::filesystem::path folder = base;
  SDL_free(base);
  // A build folder holds its pack beside the binary; an installed game (any
  // prefix: bin/twinsight) finds it in the prefix's share folder.
  std::error_code ec;
  const std::filesystem::path beside = folder / "data";
  if (std::filesystem::is_directory(beside, ec)) return beside;
  const std::filesystem::path installed = folder / kInstalledDataDir;
  if (std::filesystem::is_directory(installed, ec)) return installed.lexically_normal();
  // Neither folder exists, so the one beside the binary is named and the failed load can report
  // it.
  return beside;
}

Host::Host(const Options& o, Audio::Output audioOutput, Backend backend)
    : log(o.headless ? 0 : kDesktopEvents), random(o.seed), backend_(std::move(backend)) {
  assert(backend_.os && backend_.makeHttp && "every backend supplies its OS calls and its HTTP");
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  settings.headless = o.headless;
  settings.seed = o.seed;

  std::filesystem::path dir = o.storage;
  if (dir.empty() && o.headless) {
    // Automation never touches a player's save unless it is pointed at it.
    char tmpl[] = "/tmp/twinsight-run-XXXXXX";
    // mkdtemp fills in the X's in place. Only a folder made here goes into tempStorage_, so the
    // destructor does not delete one given in the options.
    if (char* made = mkdtemp(tmpl)) tempStorage_ = dir = made;
  }
  if (dir.empty()) dir = backend_.os->storageDir();
  storage = std::make_unique<Storage>(dir, &log);

  DeviceConfig dc;
  dc.platform = o.platform;
  dc.network = o.network;
  dc.language = o.lang;
  dc.canClose = o.canClose;
  if (o.headless) {
    // Only an unset option gets the fixed value; a network or language that was asked for stands.
    if (!dc.network) dc.network = false;  // headless runs are deterministic
    if (!dc.language) dc.language = "en";
    dc.launchLinks = false;
  }
  device = std::make_unique<Device>(dc, &log, backend_.os);
  analytics = std::make_unique<Analytics>(*storage, &log, *backend_.os);
  http = makeHttp();
  audio = std::make_unique<Audio>(assets, &log, audioOutput);
  vibration_ = std::make_unique<Vibration>(&log);

  std::vector<std::string> problems;
  const std::filesystem::path data = o.data.empty() ? defaultDataDir() : std::filesystem::path(o.data);
  // Must come before the next line, which falls back on the promo base of the settings just read.
  loadDeploymentFile(o, data, log);
  settings.promoBase = o.promoBase.empty() ? deployment().promo : o.promoBase;
  packLoaded_ = assets.loadPack(data, &problems);
  for (auto& p : problems) std::fprintf(stderr, "content pack: %s\n", p.c_str());
  if (!packLoaded_) std::fprintf(stderr, "content pack: no manifest under %s\n", data.c_str());
}

Host::~Host() {
  audio.reset();
  http.reset();
  // Fonts have to be closed while SDL_ttf is still running, so this precedes TTF_Quit().
  assets.closeFonts();
  if (!tempStorage_.empty()) {
    std::error_code ec;
    // With the error_code a failed delete is ignored; an exception leaving a destructor would end
    // the program.
    std::filesystem::remove_all(tempStorage_, ec);
  }
  TTF_Quit();
  IMG_Quit();
}

Services Host::services() {
  Services s;
  s.log = &log;
  s.assets = &assets;
  s.audio = audio.get();
  s.http = http.get();
  s.dialogs = dialogs_.get();
  s.device = device.get();
  s.storage = storage.get();
  s.analytics = analytics.get();
  s.vibration = vibration_.get();
  // The Host's own ads and video serve unless others are in use. The choice is made at this call,
  // so a Services already handed out does not follow a later change.
  s.ads = adsInUse_ ? adsInUse_ : &ads;
  s.video = videoInUse_ ? videoInUse_ : &video;
  s.random = &random;
  s.os = backend_.os;
  s.settings = &settings;
  return s;
}

}  // namespace ts
