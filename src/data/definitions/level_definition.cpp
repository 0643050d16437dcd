/*
 * Resolves the sprite names of a level into pointers through the spawn manager, and leaves the
 * level as it is when there is no game director or no merge item is named.
 */
#include "data/definitions/level_definition.h"

#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"

namespace Core::inline GameTypes {

void LevelDefinition::InitSprites() {
  if (!GameDirector::IsValid() || MergeItemsName.empty()) return;
  SpawnManager& sprites = GameDirector::Instance().SpawnManager();

  // Emptied first, so that a second run does not append the sprites again.
  MergeItems.clear();
  for (const std::string& name : MergeItemsName) MergeItems.push_back(sprites.GetBoardObjSprite(name));
  if (!MapBgName.empty()) MapBg = sprites.GetMapChipSprite(MapBgName);

  if (!BoardDefinition) return;
  Core::BoardDefinition& board = *BoardDefinition;
  if (!board.CellEvenName.empty()) board.CellEven = sprites.GetBoardObjSprite(board.CellEvenName);
  if (!board.CellOddName.empty()) board.CellOdd = sprites.GetBoardObjSprite(board.CellOddName);
}

}  // namespace Core::inline GameTypes
