/*
 * Turns bus events into calls on SoundPalette. Effects follow IsSoundOn, and the music of a new
 * game state follows IsMusicOn, both read from the player's record at the time of the event. The
 * state kept here is _musicSource, the voice that last received music, which the static methods
 * reach through GameDirector. They go through MusicVoice, because the palette may since have given
 * that voice to another sound. Pausing is only a fade, so the looping voice stays taken and can be
 * faded in again.
 */
#include "audio/sound_manager.h"

#include "audio/sound_names.h"
#include "audio/sound_palette.h"
#include "core/events/events.h"
#include "core/game_director.h"
#include "data/user/user_manager.h"
#include "ui/view_type.h"

namespace Core {
namespace {

constexpr float MusicFadeSeconds = 1;

// Everything is off until the player's record is loaded.
PlayerSetting Switches() {
  const auto record = GameDirector::Instance().UserManager().UserLocalData();
  return record ? record->PlayerSetting : PlayerSetting{false, false};
}

void PlayEffect(std::string_view name) { SoundPalette::PlaySound(std::string(name), 1, 1); }

// A state other than these two leaves the current music as it is.
void PlayMusicOf(GameState state) {
  if (state == GameState::Home) SoundManager::PlayMusic(std::string(SoundName::HomeMusic), true);
  if (state == GameState::Playing) SoundManager::PlayMusic(std::string(SoundName::PlayMusic), true);
}

}  // namespace

void SoundManager::OnCreate() {
  // Each handler added here is removed in OnDestroy, so that the bus does not call a destroyed
  // component. A new handler needs a line in both.
  EventManager& events = GameDirector::Events();
  events.AddEventHandler<&SoundManager::BoardActionHandle>(this);
  events.AddEventHandler<&SoundManager::UIActionHandle>(this);
  events.AddEventHandler<&SoundManager::SoundActionHandle>(this);
  events.AddEventHandler<&SoundManager::OnGameStateChange>(this);
  events.AddEventHandler<&SoundManager::OnUserDataActionHandler>(this);
}

void SoundManager::OnDestroy() {
  EventManager& events = GameDirector::Events();
  events.RemoveEventHandler<&SoundManager::BoardActionHandle>(this);
  events.RemoveEventHandler<&SoundManager::UIActionHandle>(this);
  events.RemoveEventHandler<&SoundManager::SoundActionHandle>(this);
  events.RemoveEventHandler<&SoundManager::OnGameStateChange>(this);
  events.RemoveEventHandler<&SoundManager::OnUserDataActionHandler>(this);
}

void SoundManager::BoardActionHandle(const BoardActionEvent& event) {
  if (!Switches().IsSoundOn) return;
  if (event.Type == BoardAction::MergeAt) PlayEffect(SoundName::Merge);
  if (event.Type == BoardAction::Move) PlayEffect(SoundName::Move);
}

void SoundManager::UIActionHandle(const UIActionEvent& event) {
  if (!Switches().IsSoundOn) return;
  if (event.UIActionType == UIAction::GoalChange) {
    if (!Query::GetBool("isInit", event.QueryStr)) PlayEffect(SoundName::CollectGoal);
  } else if (event.UIActionType == UIAction::ShowPopup) {
    const auto popup = Query::GetEnum<ViewType>("popup", event.QueryStr);
    // The key is built from the view type: ViewType::Win asks for "Popup/Win".
    PlayEffect(std::string(SoundName::PopupCategory) + NameOf(popup));
    if (popup == ViewType::Win) SoundPalette::StopSound(std::string(SoundName::CoinEarn));
  } else if (event.UIActionType == UIAction::WinContinue) {
    SoundPalette::StopSound(std::string(SoundName::CoinEarn));
  }
}

void SoundManager::SoundActionHandle(const SoundActionEvent& event) {
  if (!Switches().IsSoundOn) return;
  const std::string name = Query::GetString("sound", event.QueryStr);
  if (event.TypeAction == SoundAction::Play) PlayEffect(name);
  if (event.TypeAction == SoundAction::Stop) SoundPalette::StopSound(name);
}

void SoundManager::OnGameStateChange(const GameStateEvent& event) {
  if (Switches().IsMusicOn) PlayMusicOf(event.State);
}

void SoundManager::OnUserDataActionHandler(const UserDataActionEvent& event) {
  if (event.Action != UserDataAction::ChangePlayerSetting) return;
  // This form of StopSound spares looping voices, so switching sound off does not touch the music.
  if (!Query::GetBool("soundSetting", event.QueryStr)) SoundPalette::StopSound();
  // Paused music still loops at volume 0, so switching it on fades it back in. Music starts afresh
  // only when no voice holds it, as when the game began with music off.
  if (!Query::GetBool("musicSetting", event.QueryStr))
    PauseMusic();
  else if (MusicVoice())
    ResumeMusic();
  else
    PlayMusicOf(GameDirector::Instance().GameState());
}

// Null unless it plays the music. Once music was stopped by its name, the voice may have gone to an effect.
Voice* SoundManager::MusicVoice() {
  Voice* voice = GameDirector::Instance().SoundManager()._musicSource.Get();
  return voice && voice->IsPlaying() && voice->IsLooping() ? voice : nullptr;
}

void SoundManager::PlayMusic(const std::string& nameMusic, bool /*isOverride*/) {
  if (Voice* previous = MusicVoice()) {
    // Its fades would otherwise go on to work on the voice's next sound.
    Tweens::KillAllOf(*previous);
    // Stopped before the new music is asked for: the palette then counts this voice as free, and
    // the music finds a place even if all the others are busy.
    previous->Stop();
  }
  const Handle<Voice> voice = SoundPalette::PlaySound(nameMusic, 1, 1);
  GameDirector::Instance().SoundManager()._musicSource = voice;
  // PlaySound switches looping off, so this has to come after it. If no voice was free the handle
  // is empty, and MusicVoice answers null until music is started again.
  if (voice) voice->SetLooping(true);
}

void SoundManager::PauseMusic() {
  if (Voice* voice = MusicVoice()) voice->FadeTo(0, MusicFadeSeconds).Ease(Easing::Linear);
}

void SoundManager::ResumeMusic() {
  if (Voice* voice = MusicVoice()) voice->FadeTo(1, MusicFadeSeconds).Ease(Easing::Linear);
}

}  // namespace Core
