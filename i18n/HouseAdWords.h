// The words of the house ads' cards and banner, in each of the nine
// languages: an ad speaks the player's language, as a phone's ad network's do.
#pragma once
#include <string_view>

namespace ts {

struct HouseAdWords {
  std::string_view ad;         // the mark of an ad
  std::string_view moreGames;  // an interstitial card's heading
  std::string_view videoMore;  // a video card's heading
  std::string_view getIt;      // a card's button
  std::string_view get;        // the banner's button
};

// The words in language `idioma` (0..8); English for any other index.
HouseAdWords houseAdWords(int idioma);

}  // namespace ts
