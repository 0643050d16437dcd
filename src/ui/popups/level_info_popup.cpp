/*
 * Fills the dialog from the current state in Render, and ties the extra reward block to showing
 * and hiding. The block starts switched off, Anim turns it on when a show begins, and
 * OnHideComplete turns it off again.
 */
#include "ui/popups/level_info_popup.h"

#include <fmt/core.h>

#include "core/util/string_util.h"
#include "data/game_data_manager.h"
#include "ui/gui_manager.h"

namespace Core {

void LevelInfoPopup::OnFirstFrame() {
  GoalsPopup::OnFirstFrame();
  _extraRewardHolder->SetActive(false);
}

void LevelInfoPopup::Render() {
  const State& state = GUIManager::State();
  const auto level = state.LevelDefinition();
  // Without a level the earlier rows, title and cost stay as they are.
  if (!level) return;
  SetupInfoItems(level->Goals);
  _title->SetText(fmt::format("Level {}", state.UserLocalData().value().LevelIndex));
  ShowCost(*level);
}

void LevelInfoPopup::InitializeItem(InfoItemWidget& item, const GoalDefinition& goal) {
  item.InitializeInfo(goal.GetSprite(), goal.Amount, *_infoItemHolder);
}

Tween LevelInfoPopup::Anim(float value) {
  // A value of 0 is the hiding animation, so the reward is looked up only for a show.
  if (value != 0) ShowExtraRewardInfo();
  return GoalsPopup::Anim(value);
}

void LevelInfoPopup::OnHideComplete() {
  GoalsPopup::OnHideComplete();
  _extraRewardHolder->SetActive(false);
}

void LevelInfoPopup::ShowExtraRewardInfo() {
  const auto level = GameDataManager::GetNexExtraRewardLevelDefinition();
  // With no such level the holder stays off, as the first frame or the last hide left it.
  if (!level) return;
  _extraRewardHolder->SetActive(true);
  _extraRewardDescription->SetText(fmt::format("Finish level {} to claim {} coins", level->LevelName,
                                               StringUtil::FormatNumber(level->ExtraCoinReward, false)));
}

}  // namespace Core
