/*
 * Works on a copy of the sound and music switches that the static methods share. Show loads the
 * copy from the player's record. A press flips one switch in it, redraws both marks and posts both
 * values as a change of settings.
 */
#include "ui/menu/setting_view.h"

#include "core/game_director.h"
#include "ui/gui_manager.h"
#include "ui/navigation.h"

namespace Core {
namespace {

// The page's own copy of the switches.
std::optional<PlayerSetting>& Switches() {
  struct Shown {
    std::optional<PlayerSetting> _playerSetting;
  };
  return PerRun<Shown>()._playerSetting;
}

}  // namespace

void SettingView::OnFirstFrame() {
  _close->Clicked.Add([] { Navigation::ShowView(ViewType::Home); });
}

void SettingView::Show() {
  MenuPage::Show();
  GetPlayerSetting(*_offSoundInToggle, *_offMusicInToggle);
}

void SettingView::OnChangeValueButtonSound() { Flip(&PlayerSetting::IsSoundOn); }

void SettingView::OnChangeValueButtonMusic() { Flip(&PlayerSetting::IsMusicOn); }

// `isOn` points to a member of PlayerSetting, so one body serves both switches.
void SettingView::Flip(bool PlayerSetting::*isOn) {
  // The copy is empty until GetPlayerSetting has filled it, and the two calls below take its
  // value().
  if (!Switches()) return;
  bool& value = *Switches().*isOn;
  value = !value;
  ActiveInnerToggle(*_offSoundInToggle, *_offMusicInToggle);
  SendEventSettingChange();
}

void SettingView::GetPlayerSetting(engine::Node& innerSound, engine::Node& innerMusic) {
  // Replaces the whole copy with what the record holds at this moment.
  Switches() = GUIManager::State().UserLocalData().value().PlayerSetting;
  ActiveInnerToggle(innerSound, innerMusic);
}

void SettingView::ActiveInnerToggle(engine::Node& innerSound, engine::Node& innerMusic) {
  // The nodes mark a switch that is off, hence the negation: with sound on and music off, only the
  // music mark is active.
  innerSound.SetActive(!Switches().value().IsSoundOn);
  innerMusic.SetActive(!Switches().value().IsMusicOn);
}

void SettingView::SendEventSettingChange() {
  const PlayerSetting switches = Switches().value();
  Post(UserDataAction::ChangePlayerSetting,
       {Query::Pair("soundSetting", switches.IsSoundOn), Query::Pair("musicSetting", switches.IsMusicOn)});
}

}  // namespace Core
