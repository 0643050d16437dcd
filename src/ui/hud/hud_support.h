// Shorthands that the HUD's source files share.
#pragma once

#include "board/ability_handler.h"
#include "board/board_controller.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "core/util/string_util.h"
#include "data/game_data_manager.h"
#include "engine/canvas/group.h"

namespace Core::hud {

// This and the three below ask the director on each call and keep no reference of their own
// between calls.
inline GameController& Game() { return GameDirector::Instance().GameController(); }
inline BoardController& Board() { return GameDirector::Instance().BoardController(); }
inline AbilityHandler& Abilities() { return GameDirector::Instance().AbilityHandler(); }
inline SpawnManager& Pools() { return GameDirector::Instance().SpawnManager(); }
inline float AnimTime() { return GameController::UIAnimSpeed(); }

// Leaves the second argument of FormatNumber at its default, where the home page passes false for
// its coins.
inline std::string Grouped(std::int64_t number) { return StringUtil::FormatNumber(number); }

// The message carries the id, so that a failed lookup tells which skill was asked for.
inline const SkillDefinition& SkillById(int id) {
  return Require(Abilities().GetSkillById(id), "the skill with id " + std::to_string(id));
}

// Flies `sprite` from where the player last touched the screen.
void FlyFromTouch(const Sprite* sprite, Vec2 destination, std::function<void()> onArrival);

}  // namespace Core::hud
