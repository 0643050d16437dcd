/*
 * Connects the buttons of a goal dialog, builds its rows from pooled widgets and gives them back
 * once the dialog is hidden. SetupInfoItems takes one widget per goal and leaves its look to the
 * subclass through InitializeItem.
 */
#include "ui/popups/goals_popup.h"

#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "core/util/string_util.h"
#include "ui/navigation.h"

namespace Core {

void GoalsPopup::OnFirstFrame() {
  _closeBtn->Clicked.Add([type = _type] { Navigation::BackToHome(type); });
  _playBtn->Clicked.Add([] {
    if (GameDirector::IsValid()) GameDirector::Instance().GameController().PlayGame();
  });
}

void GoalsPopup::OnHideComplete() {
  Popup::OnHideComplete();
  ResetInfoItems();
}

void GoalsPopup::SetupInfoItems(const std::vector<GoalDefinition>& goals) {
  // Only the counts are compared: with three rows and three goals a repeated call returns here,
  // even if an amount has changed.
  if (_infoItems.size() == goals.size()) return;
  ResetInfoItems();
  for (const GoalDefinition& goal : goals) {
    auto& item = GameDirector::Instance().SpawnManager().GetPoolObject<InfoItemWidget>(InfoItemName);
    _infoItems.emplace_back(item);
    InitializeItem(item, goal);
  }
}

void GoalsPopup::ShowCost(const LevelDefinition& level) {
  _cost->SetText(StringUtil::FormatNumber(level.Cost, false));
}

void GoalsPopup::ResetInfoItems() {
  // The exchange empties the member before the first row despawns, so the list never holds a row
  // that has gone back.
  for (const Handle<InfoItemWidget>& item : std::exchange(_infoItems, {})) item->SelfDespawn();
}

}  // namespace Core
