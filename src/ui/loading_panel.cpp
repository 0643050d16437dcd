/*
 * Drives the start-up bar from the shared loading state. Render passes progress above zero to
 * ShowProgressLoading, which starts a fill of one second; when a fill ends, HandleComplete closes
 * the panel if the bar is full.
 */
#include "ui/loading_panel.h"

#include <fmt/core.h>

#include <cmath>

#include "ui/gui_manager.h"

namespace Core::inline FrameworkHelper {

void LoadingPanel::Render() {
  const std::optional<LoadingData>& data = GUIManager::State().LoadingData;
  if (data && data->ProgressValue > 0) ShowProgressLoading(*data, 1);
}

void LoadingPanel::Show() {
  _progressBarMessage->SetText("");
  _progressBarValue->Fill = 0;
  _isCompleted = false;
  _roundObjectLoading->SetTrigger("ShowRoundObject");
  View::Show();
}

void LoadingPanel::ShowProgressLoading(const LoadingData& data, float duration) {
  _progressBarMessage->SetText(data.ProgressMessage);
  // Rendering the same value again stops here, so it does not restart the fill.
  if (data.ProgressValue <= _loadingData.ProgressValue) return;
  _progressBarValue->FillTo(data.ProgressValue / 100, duration).OnComplete([self = Handle(this)] {
    self->HandleComplete();
  });
  _loadingData.ProgressValue = data.ProgressValue;
  // The number jumps ahead while the bar is still filling; 4.6 is rounded and padded to "05%".
  _progressBarValuePercent->SetText(fmt::format("{:02}%", std::lround(data.ProgressValue)));
}

void LoadingPanel::HandleComplete() {
  // Fills to partial progress end here too: at 40 percent Fill is 0.4, and the panel stays.
  if (_progressBarValue->Fill < 1) return;
  _isCompleted = true;
  Hide();
  _roundObjectLoading->SetEnabled(false);
}

}  // namespace Core::inline FrameworkHelper
