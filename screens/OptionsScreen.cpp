#include "screens/OptionsScreen.h"

#include "engine/Runtime.h"
#include "screens/Navigation.h"
#include "screens/SettingToggle.h"
#include "screens/WipeButton.h"

namespace ts {

void registerOptionsScreen(Runtime& rt) {
  rt.defineObject<SettingToggle>("oSound", Setting::kSound);
  rt.defineObject<SettingToggle>("oMusic", Setting::kMusic);
  rt.defineObject<SettingToggle>("oVibrate", Setting::kVibration);
  rt.defineObject<SettingIndicator>("oSonidoT", Setting::kSound);
  rt.defineObject<SettingIndicator>("oMusicT", Setting::kMusic);
  rt.defineObject<SettingIndicator>("oVibrateT", Setting::kVibration);
  rt.defineObject<WipeButton>("oRestart");

  using namespace optionlayout;
  RoomDef room;
  room.name = kOptionRoom;
  room.layout = {{"oBgMenu", 0, 0}, {"oCartel", 0, 0}};
  const char* toggles[3][2] = {{"oSound", "oSonidoT"}, {"oMusic", "oMusicT"}, {"oVibrate", "oVibrateT"}};
  for (int i = 0; i < 3; ++i) {
    room.layout.push_back({toggles[i][0], kToggleX, kToggleY[i]});
    room.layout.push_back({toggles[i][1], kToggleX + kIndicatorDx, kToggleY[i] + kIndicatorDy});
  }
  room.layout.push_back({"oRestart", kWipeX, kWipeY});
  room.layout.push_back({"obj_back", kBackX, kBackY});
  room.layout.push_back({"oBack", 0, 0});
  rt.defineRoom(std::move(room));
}

}  // namespace ts
