// One level: its board, what stands on it, its goals and what it costs and pays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/cell.h"
#include "data/definitions/goal_definition.h"
#include "data/definitions/level_control_data.h"

namespace Core::inline GameTypes {

struct BoardDefinition {
  // Cells to a side.
  int BoardSize = 0;
  // The edge of a cell, in hundredths of a world unit.
  int CellSize = 0;
  const Sprite* CellOdd = nullptr;
  std::string CellOddName;
  const Sprite* CellEven = nullptr;
  std::string CellEvenName;
};

struct CellDefinition {
  Core::CellType CellType = Core::CellType::Empty;
  int BoardObjectId = 0;
  int DebuffId = 0;
  int EnviromentId = 0;
  // The root cell of the larger object that covers this one; none for a cell of its own.
  std::optional<Cell> Root;
};

struct StarRewardDefinition {
  // The successful moves that earn the second star, and the moves left that earn the third.
  int SucceedMoveNeed = 0;
  int MoveLeftNeed = 0;
};

// The three optional parts can be missing from a file, but never from a level that GameDataManager hands out.
struct LevelDefinition {
  // Shown to the player, and the key of the level's override row.
  std::string LevelName;
  const Sprite* MapBg = nullptr;
  std::string MapBgName;
  std::optional<Core::BoardDefinition> BoardDefinition;
  // Entry k shows the value 2 to the power k + 1.
  std::vector<const Sprite*> MergeItems;
  std::vector<std::string> MergeItemsName;
  // [row][column], from the top left.
  std::vector<std::vector<CellDefinition>> CellDefinitions;
  std::vector<GoalDefinition> Goals;
  int LimitMoves = 0;
  std::optional<Core::StarRewardDefinition> StarRewardDefinition;
  int Cost = 0;
  int CoinReward = 0;
  int ExtraCoinReward = 0;
  std::optional<Core::LevelControlData> LevelControlData;

  // Fills the sprite fields from their names.
  void InitSprites();
};

}  // namespace Core::inline GameTypes
