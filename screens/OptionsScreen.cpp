/*
 * Registers the toggles, indicators and wipe button of the options screen and lays out its room.
 * The setting is bound at registration, so one toggle class and one indicator class serve all
 * three settings.
 */
#include "screens/OptionsScreen.h"

#include "core/ObjectNames.h"

#include "engine/Runtime.h"
#include "screens/Navigation.h"
#include "screens/WipeButton.h"
#include "widgets/SettingToggle.h"

namespace ts {

void registerOptionsScreen(Runtime& rt) {
  rt.defineObject<SettingToggle>("oSound", Setting::kSound);
  rt.defineObject<SettingToggle>("oMusic", Setting::kMusic);
  rt.defineObject<SettingToggle>("oVibrate", Setting::kVibration);
  rt.defineObject<SettingIndicator>(obj::oSonidoT, Setting::kSound);
  rt.defineObject<SettingIndicator>(obj::oMusicT, Setting::kMusic);
  rt.defineObject<SettingIndicator>(obj::oVibrateT, Setting::kVibration);
  rt.defineObject<WipeButton>("oRestart");

  using namespace optionlayout;
  RoomDef room;
  room.name = kOptionRoom;
  room.layout = {{obj::oBgMenu, 0, 0}, {obj::oCartel, 0, 0}};
  // Row i pairs a toggle with its indicator and must match the order of kToggleY: row 1 puts
  // oMusic at 240, 350.
  const char* toggles[3][2] = {{"oSound", obj::oSonidoT}, {"oMusic", obj::oMusicT}, {"oVibrate", obj::oVibrateT}};
  for (int i = 0; i < 3; ++i) {
    room.layout.push_back({toggles[i][0], kToggleX, kToggleY[i]});
    // The indicator is placed relative to its toggle, so moving a toggle's coordinates takes the
    // indicator along.
    room.layout.push_back({toggles[i][1], kToggleX + kIndicatorDx, kToggleY[i] + kIndicatorDy});
  }
  room.layout.push_back({"oRestart", kWipeX, kWipeY});
  room.layout.push_back({obj::obj_back, kBackX, kBackY});
  room.layout.push_back({obj::oBack, 0, 0});
  rt.defineRoom(std::move(room));
}

}  // namespace ts
