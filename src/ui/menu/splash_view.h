// The first thing seen. It fades out when the game reaches home, and is then destroyed.
#pragma once

#include "ui/view.h"

namespace Core {

struct GameStateEvent;

class SplashView : public View {
 public:
  bool IsDestroyOnHide() const override { return true; }
  void Render() override {}

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnGameStateChange(const GameStateEvent& event);
};

}  // namespace Core
