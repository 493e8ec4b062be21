/*
 * Fetches a promotion feed, then the pictures its entries name, and gives screens the results by
 * entry index. startFeed must run first, since it sets the base address that picture requests
 * resolve against and stores the request's id in list.get. The replies come back through async,
 * which hands them to the list; the list calls back to request pictures. Started picture loads are
 * remembered until roomEnd releases them.
 */
#include "promo/FeedScreen.h"

#include "core/Control.h"
#include "core/GameState.h"
#include "core/Modes.h"
#include "core/PromoFeedAddress.h"
#include "engine/EventLog.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/device/Device.h"
#include "engine/gfx/Assets.h"
#include "engine/net/Addresses.h"
#include "engine/net/Http.h"
#include "promo/PromoNames.h"

namespace ts {
namespace {

// An address from the feed, as long as a log line needs (the log makes it valid text).
std::string clipped(const std::string& s) { return s.substr(0, 200); }

void logLine(const Instance& self, const std::string& text) {
  if (EventLog* log = self.rt().svc().log) log->add("log", {{"text", text}});
}

}  // namespace

// The list is built with the control object's gamename, or with an empty name when there is no
// control object.
FeedScreen::FeedScreen() : list(control() ? control()->gamename : std::string()) {
  depth = promo::kScreenDepth;
  expose("get", list.get);
  expose("gameCount", list.gameCount);
  expose("loaded", list.loaded);
  expose("doRemove", list.doRemove);
  expose("remove", list.remove);
  expose("sub", list.sub);
  expose("organized", list.organized);
  expose("gameName", list.gameName);
  expose("gameDescription", list.gameDescription);
  expose("gameURL", list.gameURL);
  expose("gamePrice", list.gamePrice);
}

void FeedScreen::startFeed(const std::string& file, double lx, double ly) {
  gs(rt()).back = backmode::kNavigate;
  rt().create(promo::oLoading, lx, ly);
  const Services& svc = rt().svc();
  base_ = promo::baseAddress(svc.settings ? svc.settings->promoBase : std::string(),
                             svc.assets ? svc.assets->dataDir() : std::filesystem::path("data"));
  // With an empty name or no network service, list.get is not assigned here, and while it is 0
  // async ignores HTTP replies.
  if (!file.empty() && svc.http) list.get = svc.http->get(base_ + file);
}

int FeedScreen::requestPicture(const std::string& address) const {
  Http* http = rt().svc().http;
  if (!http) return 0;
  const auto url = promo::pictureAddress(address, base_);
  if (!url) {
    logLine(*this, "promotion picture not fetched: " + clipped(address));
    return 0;
  }
  return http->loadImage(*url);
}

void FeedScreen::async(const AsyncEvent& ev) {
  const int id = static_cast<int>(ev.number("id"));
  const int status = static_cast<int>(ev.number("status"));
  if (ev.kind == AsyncEvent::Kind::Http) {
    if (list.get == 0) return;
    list.answer(id, status, ev.text("result"), [this](const std::string& a) {
      const int load = requestPicture(a);
      // An id of 0 means no load was started, so there is nothing to release later.
      if (load > 0) pictureLoads_.push_back(load);
      return load;
    });
  } else if (ev.kind == AsyncEvent::Kind::ImageLoaded) {
    if (list.pictureArrived(id, status, id)) onLoaded();
  }
}

void FeedScreen::roomEnd() {
  if (Assets* assets = rt().svc().assets)
    for (int load : pictureLoads_) assets->releasePicture(load);
  pictureLoads_.clear();
}

const Sprite* FeedScreen::picture(int i) const {
  if (i < 0 || i >= static_cast<int>(list.gameImage.size()) || list.gameImage[i] == 0) return nullptr;
  Assets* assets = rt().svc().assets;
  return assets ? assets->spriteById(list.gameImage[i]) : nullptr;
}

void FeedScreen::openEntryLink(int i) {
  // Lets DayGame ask for entry 0 even when the list is empty.
  if (i < 0 || i >= static_cast<int>(list.gameURL.size())) return;
  const std::string& url = list.gameURL[i];
  if (!isOpenableLink(url)) {
    logLine(*this, "promotion link not opened: " + clipped(url));
    return;
  }
  if (Device* device = rt().svc().device) device->openLink(url);
}

std::string FeedScreen::shownText(const std::string& text) {
  constexpr size_t kMaxShownBytes = 400;
  if (text.size() <= kMaxShownBytes) return text;
  // In UTF-8 a continuation byte has the form 10xxxxxx. If a three-byte character starts at byte
  // 399, byte 400 is a continuation, so the cut moves back to 399 and the character is dropped
  // whole.
  size_t cut = kMaxShownBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return text.substr(0, cut);
}

int FeedScreen::removeLoading() {
  int removed = 0;
  for (Instance* loading : rt().all(promo::oLoading)) {
    loading->destroy();
    ++removed;
  }
  return removed;
}

}  // namespace ts
