// Starts the social platform's client and reports the application's activation to it.
#pragma once

#include "core/prelude.h"

namespace Core {

class SocialSdkManager : public Object {
 public:
  void Initialize();
  // The attempt to start has ended, well or not.
  bool IsInitialized() const { return _isInitialized; }

 private:
  void InitCallback();
  static void OnHideApp(bool /*isGameShown*/) {}

  bool _isInitialized = false;
};

}  // namespace Core
