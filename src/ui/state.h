// What the views draw from. Only the GUI manager writes it; views ask for changes with UI actions.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/game_stats.h"
#include "core/game_const.h"
#include "data/definitions/level_definition.h"
#include "data/user/user_local_data.h"
#include "ui/loading_data.h"
#include "ui/view_type.h"

namespace Core {

struct State {
  const Sprite* Avatar = nullptr;
  int Gold = 0;
  // At most one of these two is set: a page stays visible under a popup, but is no longer current.
  ViewType CurrentView = ViewType::None;
  ViewType CurrentPopup = ViewType::None;
  ViewType CurrentHUD = ViewType::None;
  std::optional<Core::LoadingData> LoadingData;
  std::optional<PlayerSetting> SettingPlayer;
  GameStats Stats;
  // With the amounts that are still to go. Empty until the board has announced them.
  std::vector<GoalDefinition> Goals;
  float StarRewardPoint = 0;
  int RewardCoin = 0;
  // One beyond the sprite index of the highest value reached in the level.
  int MaxTargetObjIndex = GameConst::DefaultMaxTargetIndex;
  int MoveLeft = 0;

  // A fresh copy of the player's record; none while none is loaded.
  std::optional<Core::UserLocalData> UserLocalData() const;
  std::shared_ptr<const Core::LevelDefinition> LevelDefinition() const;

  // Forgets the last level, but not which screens are shown.
  void Reset();
};

}  // namespace Core
