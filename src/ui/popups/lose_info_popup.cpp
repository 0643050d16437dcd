/*
 * Lists the goals held in the state, not those of the level definition, which supplies only the
 * cost.
 */
#include "ui/popups/lose_info_popup.h"

#include "ui/gui_manager.h"

namespace Core {

void LoseInfoPopup::Render() {
  const State& state = GUIManager::State();
  const auto level = state.LevelDefinition();
  if (!level) return;
  if (!state.Goals.empty()) SetupInfoItems(state.Goals);
  ShowCost(*level);
}

void LoseInfoPopup::InitializeItem(InfoItemWidget& item, const GoalDefinition& goal) {
  // An amount of 0 or less counts as met: 0 gives a tick, 3 a cross.
  if (goal.Amount <= 0)
    item.InitializePassed(goal.GetSprite(), *_infoItemHolder);
  else
    item.InitializeFailed(goal.GetSprite(), *_infoItemHolder);
}

}  // namespace Core
