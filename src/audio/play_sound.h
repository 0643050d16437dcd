// Asks for a sound when its node's button is clicked, or when the node becomes active.
#pragma once

#include <functional>
#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace Core {

class PlaySound : public Component {
 public:
  // Set by the scene.
  std::string _soundName;
  bool _playOnActive = false;
  bool _buttonSound = false;

  void PlaySoundButton() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  std::function<void()> _btnPlaySound;
};

}  // namespace Core
