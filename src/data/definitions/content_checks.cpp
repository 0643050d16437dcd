/*
 * Rejects content that a board could not be built from, throwing a StoreError at the first rule
 * that is broken. Lists of kinds are checked on their own, while a level is checked against them
 * through the caller's lookup. The steps for a level run in a fixed order, because later ones read
 * optionals and sizes that earlier ones have established.
 */
#include "data/definitions/content_checks.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/store/files.h"

namespace Core {
namespace {

constexpr int LargestCellSize = 1000;

void Demand(bool holds, const char* fault) {
  if (!holds) throw StoreError(fault);
}

template <class Kind>
void CheckIds(const std::vector<Kind>& kinds) {
  Demand(!kinds.empty(), "the list of kinds is empty");
  // Each id must equal its position, which also rules out gaps and duplicates: ids 0, 1, 3 fail
  // with kind 3 at position 2.
  for (int position = 0; position < std::ssize(kinds); ++position)
    if (kinds[position].Id != position)
      throw StoreError(fmt::format("kind {} stands at position {}", kinds[position].Id, position));
}

void CheckKind(const KindLookup& hasKind, GoalType type, int id) {
  if (!hasKind(type, id)) throw StoreError(fmt::format("there is no {} kind {}", NameOf(type), id));
}

void CheckGrid(const LevelDefinition& level, const KindLookup& hasKind) {
  const int size = level.BoardDefinition->BoardSize;
  const auto isFull = [size](const auto& line) { return std::ssize(line) == size; };
  const auto isInside = [size](int index) { return index >= 0 && index < size; };
  // Counts the rows and then the cells of each row: a BoardSize of 8 needs 8 rows of 8.
  Demand(isFull(level.CellDefinitions) && std::ranges::all_of(level.CellDefinitions, isFull),
         "the grid is not BoardSize square");
  for (const std::vector<CellDefinition>& row : level.CellDefinitions) {
    for (const CellDefinition& cell : row) {
      CheckKind(hasKind, GoalType::BoardObject, cell.BoardObjectId);
      CheckKind(hasKind, GoalType::DebuffFx, cell.DebuffId);
      // Bare ground needs no row of its own.
      if (cell.EnviromentId != 0) CheckKind(hasKind, GoalType::Enviroment, cell.EnviromentId);
      // A cell without a root passes. On a board of 8, the row and column of a root must each be
      // from 0 to 7.
      Demand(!cell.Root || (isInside(cell.Root->Row) && isInside(cell.Root->Col)),
             "a root lies outside the grid");
    }
  }
}

}  // namespace

void CheckKinds(const std::vector<BoardObjectDefinition>& kinds) {
  CheckIds(kinds);
  for (const BoardObjectDefinition& kind : kinds) {
    // Sorting the sides lets one test cover each limit: 2 by 17 fails on its longest side. A side
    // of 0 is allowed.
    const auto [shortest, longest] = std::minmax(kind.Size.Width, kind.Size.Height);
    if (shortest < 0 || longest > LargestBoardSize)
      throw StoreError(fmt::format("kind {} has the size {}", kind.Id, kind.Size.ToString()));
  }
}

void CheckKinds(const std::vector<DebuffDefinition>& kinds) { CheckIds(kinds); }

void CheckLevel(const LevelDefinition& level, const KindLookup& hasKind) {
  // Must come first, as the next line dereferences the optional.
  Demand(level.BoardDefinition.has_value(), "it has no board");
  const BoardDefinition& board = *level.BoardDefinition;
  Demand(board.BoardSize >= 1 && board.BoardSize <= LargestBoardSize, "its BoardSize is absurd");
  Demand(board.CellSize >= 1 && board.CellSize <= LargestCellSize, "its CellSize is absurd");
  // Runs once BoardSize is known to be in range, since the grid is measured against it.
  CheckGrid(level, hasKind);

  Demand(level.Cost >= 0, "its cost is negative");
  Demand(level.LimitMoves >= 1, "it has no moves");
  Demand(!level.Goals.empty(), "it has no goals");
  for (const GoalDefinition& goal : level.Goals) CheckKind(hasKind, goal.Type, goal.Id);
  Demand(!level.MergeItemsName.empty(), "it has no merge sprites");
  // Guards the loop below, which reads through this optional.
  Demand(level.LevelControlData.has_value(), "it has no refill control");
  for (const int id : level.LevelControlData->RandomObjectIds) CheckKind(hasKind, GoalType::BoardObject, id);

  // The star meter divides by both.
  const auto& stars = level.StarRewardDefinition;
  // The test for presence stands first, so the two numbers are read only when there is a rule.
  Demand(stars && stars->SucceedMoveNeed >= 1 && stars->MoveLeftNeed >= 1, "it has no star rule");
}

}  // namespace Core
