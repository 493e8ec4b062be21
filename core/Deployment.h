// Deployment settings: the ad, video and analytics ids, this game's title as
// the promotion feed lists it, and its two store pages. They belong to the
// publishing account, not to the game's logic, so they live here in one place;
// the values below are honest placeholders until the accounts exist.
#pragma once

namespace ts::deployment {

inline constexpr const char* kGameName = "Twinsight";

inline constexpr const char* kBannerId = "twinsight-banner";
inline constexpr const char* kInterstitialId = "twinsight-interstitial";
inline constexpr const char* kVideoAppId = "twinsight-video-app";
inline constexpr const char* kVideoZone = "twinsight-video-between";
inline constexpr const char* kVideoRewardZone = "twinsight-video-reward";
inline constexpr const char* kAnalyticsId = "twinsight-analytics";

inline constexpr const char* kGooglePlayUrl = "https://play.google.com/store/apps/details?id=com.twinsight.game";
inline constexpr const char* kAppStoreUrl = "https://apps.apple.com/search?term=Twinsight";

}  // namespace ts::deployment
