/*
 * Looks up the player's record and the level definition in their managers on each call, so State
 * stores neither; Reset puts the fields it covers back to their defaults.
 */
#include "ui/state.h"

#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "data/user/user_manager.h"

namespace Core {

std::optional<UserLocalData> State::UserLocalData() const {
  return GameDirector::Instance().UserManager().UserLocalData();
}

std::shared_ptr<const LevelDefinition> State::LevelDefinition() const {
  return GameDataManager::LevelDefinition();
}

// Gold and MoveLeft keep their values too.
void State::Reset() {
  Avatar = nullptr;
  LoadingData.reset();
  SettingPlayer.reset();
  Goals.clear();
  Stats = GameStats();
  StarRewardPoint = 0;
  RewardCoin = 0;
  MaxTargetObjIndex = GameConst::DefaultMaxTargetIndex;
}

}  // namespace Core
