// The settings page, with the sound and music switches.
#pragma once

#include "data/user/user_local_data.h"
#include "engine/canvas/button.h"
#include "ui/menu/menu_page.h"

namespace Core {

class SettingView : public MenuPage {
 public:
  // Set by the scene.
  Handle<Button> _close;
  Handle<Toggle> _btnMusic;
  Handle<Toggle> _btnSound;
  Handle<engine::Node> _offSoundInToggle;
  Handle<engine::Node> _offMusicInToggle;

  void Show() override;

  // These two do nothing until the page has been shown once.
  void OnChangeValueButtonSound();
  void OnChangeValueButtonMusic();

  // Takes the switches from the player's record, and shows them.
  static void GetPlayerSetting(engine::Node& innerSound, engine::Node& innerMusic);
  static void ActiveInnerToggle(engine::Node& innerSound, engine::Node& innerMusic);
  static void SendEventSettingChange();

 protected:
  void OnFirstFrame() override;

 private:
  void Flip(bool PlayerSetting::*isOn);
};

}  // namespace Core
