// The start-up screen with the progress bar. It hides itself once the bar is full.
#pragma once

#include "engine/anim/state_machine.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "ui/loading_data.h"
#include "ui/view.h"

namespace Core::inline FrameworkHelper {

class LoadingPanel : public View {
 public:
  // Set by the scene.
  Handle<Image> _progressBarValue;
  Handle<Label> _progressBarValuePercent;
  Handle<Label> _progressBarMessage;
  Handle<StateMachine> _roundObjectLoading;

  bool IsCompleted() const { return _isCompleted; }

  void Render() override;
  void Show() override;
  // The bar only ever grows: a value that is not above the last one changes the message alone.
  void ShowProgressLoading(const LoadingData& data, float duration);
  virtual void HandleComplete();

 private:
  bool _isCompleted = false;
  LoadingData _loadingData;
};

}  // namespace Core::inline FrameworkHelper
