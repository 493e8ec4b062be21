/*
 * Registers the promotion objects under their names and places a screen object in each of the two
 * rooms.
 */
#include "promo/PromoScreens.h"

#include "core/Rooms.h"
#include "engine/Runtime.h"
#include "promo/DayGame.h"
#include "promo/FeedScroll.h"
#include "promo/LoadingIndicator.h"
#include "promo/MoreGames.h"
#include "promo/OpenButton.h"
#include "promo/PromoNames.h"

namespace ts {

void registerPromoScreens(Runtime& rt) {
  rt.defineObject<DayGame>(promo::oDayGame);
  rt.defineObject<MoreGames>(promo::oMoreGames);
  rt.defineObject<OpenButton>(promo::oGplay);
  rt.defineObject<LoadingIndicator>(promo::oLoading);
  rt.defineObject<FeedScroll>(promo::oView2);
  // Only the screen object is placed; it creates the loading indicator and the open button itself.
  rt.defineRoom({kPubRoom, kScreenW, kScreenH, Color{24, 28, 48}, {{promo::oDayGame, 0, 0}}});
  rt.addPlacement(kMoreRoom, {promo::oMoreGames, 0, 0});
}

}  // namespace ts
