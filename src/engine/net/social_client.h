// The link to a social platform. This one contacts nobody, and notes activations in the log.
#pragma once

#include <functional>

#include "engine/scene/handle.h"

namespace engine {

class SocialClient : public Object {
 public:
  // Completes in the next frame. `onHide` is for a platform that covers the game with a dialog of its own,
  // which this one never does.
  void Initialize(std::function<void()> onComplete, std::function<void(bool isGameShown)> onHide);
  bool IsInitialized() const { return _isInitialized; }
  void ActivateApp() const;

 private:
  bool _isInitialized = false;
};

}  // namespace engine
