// Deployment settings: the ad, video and analytics ids, this game's title as
// the promotion feed lists it, its two store pages, the game's web site (named
// in the picture credits), the promotion server's folder and the house-ads
// switch of the desktop build. They belong to the publishing account, not to
// the game's logic: the content pack's deploy.ini holds them (docs/deploy.md),
// and a run may read another file instead (--config FILE).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ts {

struct Deployment {
  std::string gamename = "Twinsight";
  std::string gbanner = "twinsight-banner";
  std::string ginter = "twinsight-interstitial";
  std::string aid = "twinsight-video-app";
  std::string ainter = "twinsight-video-between";
  std::string av4vc = "twinsight-video-reward";
  std::string ganalytics = "twinsight-analytics";
  std::string gurl = "https://play.google.com/store/apps/details?id=com.twinsight.game";
  std::string iurl = "https://apps.apple.com/search?term=Twinsight";
  std::string site = "https://twinsight.example";
  // The promotion server's folder, ending in "/"; empty: the sample folder of
  // the content pack (promo/).
  std::string promo;
  bool houseads = true;  // the desktop and web builds' own ads for the publisher's games

  bool operator==(const Deployment&) const = default;
};

// Reads the text of a deploy.ini. Every key is optional (a missing one keeps
// its default). A line that cannot be used (no "key = value", an unknown or
// repeated key, a value that fails its check) is left out on its own: its key
// keeps its default (a repeated key its first value), the other lines still
// count, and `problems` gains a line that names it and says why. A leading
// UTF-8 byte-order mark is skipped; a file over 64 KiB is not read at all.
Deployment parseDeployment(std::string_view text, std::vector<std::string>& problems);

// The settings of this run; the defaults until the platform has set them.
const Deployment& deployment();
void setDeployment(Deployment d);

}  // namespace ts
