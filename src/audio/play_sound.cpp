/*
 * Posts SoundAction::Play with the scene's sound name, on a click or on enabling; an empty name
 * posts nothing.
 */
#include "audio/play_sound.h"

#include "core/events/events.h"
#include "engine/canvas/button.h"
#include "engine/scene/node.h"

namespace Core {

void PlaySound::OnCreate() {
  _btnPlaySound = [sound = Handle(this)] { sound->PlaySoundButton(); };
}

void PlaySound::OnEnable() {
  if (Button* button = _buttonSound ? Node().Find<Button>() : nullptr) {
    // The node can be enabled many times; without this removal one click would post the sound
    // repeatedly.
    button->Clicked.Remove(this);
    button->Clicked.Add(_btnPlaySound, this);
  }
  if (_playOnActive) PlaySoundButton();
}

void PlaySound::PlaySoundButton() const {
  if (!_soundName.empty()) Post(SoundAction::Play, {Query::Pair("sound", _soundName)});
}

}  // namespace Core
