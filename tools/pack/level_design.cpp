/*
 * Tests one level against the rules of play and throws at the first that it breaks. CheckDesign
 * wraps the level in a short-lived DesignCheck, whose Run goes from the size of the board to its
 * goals, its drops, the single cells and at last the pockets that the cells form together. The
 * checks only read: they share the level, the catalogue and a list of all cells. Each refusal goes
 * through a Place that the reader kept, so that the message points into the level's text.
 */
#include "pack/level_design.h"

#include <algorithm>
#include <limits>

#include "data/definitions/content_checks.h"

namespace pack {
namespace {

using namespace Core;

constexpr int SmallestBoard = 4;
constexpr int LargestBoard = 7;
// An override row has room for no more.
constexpr int MostGoals = 3;
// A smaller pocket can stay empty while the rest of the board jams. The board then does not count as stuck,
// and no swipe moves anything.
constexpr int SmallestPocket = 4;
// No goal can ask for more than this, so the comparison in CheckGoals lets such a goal through
// whatever its amount.
constexpr int Endless = std::numeric_limits<int>::max();

// Keeps references to the source and the catalogue, so both must outlive it.
class DesignCheck {
 public:
  DesignCheck(const LevelSource& source, const Catalogue& catalogue)
      : _source(source), _level(source.Level), _catalogue(catalogue) {
    // Row by row from the top left, which also decides the cell that a refusal names first.
    for (int row = 0; row < Size(); ++row)
      for (int col = 0; col < Size(); ++col) _cells.push_back({row, col});
  }

  void Run(const Assets& assets) const {
    // ReadBoard has refused an empty picture, so there is a first row to blame. Sides of 4 and 7
    // themselves pass.
    if (Size() < SmallestBoard || Size() > LargestBoard)
      _source.Rows.front().Refuse("a board has {} to {} cells to a side", SmallestBoard, LargestBoard);
    try {
      // A StoreError is turned into a refusal at the goals' line, so that callers meet it as they
      // meet the other broken rules.
      CheckLevel(_level, std::bind_front(&Catalogue::HasKind, &_catalogue));
    } catch (const StoreError& failure) {
      _source.Goals.Refuse("{}", failure.what());
    }
    assets.RequireSprite(_source.Start, "MapChips", _level.MapBgName);
    assets.RequireSprite(_source.Start, "BoardObjects", _level.BoardDefinition->CellOddName);
    assets.RequireSprite(_source.Start, "BoardObjects", _level.BoardDefinition->CellEvenName);
    CheckGoals();
    CheckDrops();
    for (const Cell cell : _cells) CheckCell(cell);
    CheckPockets();
  }

 private:
  int Size() const { return static_cast<int>(_level.CellDefinitions.size()); }
  const CellDefinition& At(Cell cell) const { return _level.CellDefinitions[cell.Row][cell.Col]; }
  bool Has(Cell cell, CellAbility abilities) const {
    return _catalogue.Has(At(cell).BoardObjectId, abilities);
  }
  const std::string& NameOf(int objectId) const { return _catalogue.Objects[objectId].Name; }

  // No pebble will ever stand there.
  bool IsFixture(Cell cell) const {
    return !Has(cell, CellAbility::Merge) && !Has(cell, CellAbility::Breakable);
  }

  // How often the level lets a goal be counted.
  int Supply(const GoalDefinition& goal) const {
    // Pebble goals are not counted from the picture. Above id 1 the supply has no end; for id 1 it
    // is 0, so a goal of even one is refused.
    if (goal.Type == GoalType::BoardObject && _catalogue.IsPebble(goal.Id)) return goal.Id > 1 ? Endless : 0;
    int supply = 0;
    for (const Cell place : _cells) {
      const CellDefinition& cell = At(place);
      if (goal.Type == GoalType::Enviroment) {
        supply += cell.EnviromentId == goal.Id;
      } else if (goal.Type == GoalType::BoardObject) {
        // The comparison adds 1 or 0. An object larger than one cell adds nothing, however many of
        // its cells are drawn.
        supply += cell.BoardObjectId == goal.Id && Has(place, CellAbility::DestroyByMergeNearBy) &&
                  _catalogue.Objects[goal.Id].Size == CellSize::One;
      } else if (cell.DebuffId == goal.Id && _catalogue.IsPebble(cell.BoardObjectId)) {
        // On a pebble the debuff counts once whatever its LifeValue. On another object that can be
        // interacted with, it counts LifeValue times: two such cells with 3 lives supply 6.
        ++supply;
      } else if (cell.DebuffId == goal.Id && !Has(place, CellAbility::NotInteractable)) {
        // A puddle or fog bank passes its debuff on once for each of its lives.
        supply += _catalogue.Debuffs[goal.Id].LifeValue;
      }
    }
    // Cells without ground have EnviromentId 0 and would match a ground goal of id 0, so that
    // count is thrown away.
    return goal.Id == 0 ? 0 : supply;
  }

  void CheckGoals() const {
    if (std::ssize(_level.Goals) > MostGoals) _source.Goals.Refuse("a level has at most {} goals", MostGoals);
    for (const GoalDefinition& goal : _level.Goals) {
      const std::string name = _catalogue.NameOf(goal);
      if (std::ranges::count(_level.Goals, goal) > 1) _source.Goals.Refuse("\"{}\" is a goal twice", name);
      // With three crates on the board "4 x crate" is refused, since 3 is less than 4, while "3 x
      // crate" just passes.
      if (const int supply = Supply(goal); supply < goal.Amount)
        _source.Goals.Refuse("the goal is {} x {}, but only {} can be collected", goal.Amount, name, supply);
    }
  }

  void CheckDrops() const {
    const std::vector<int>& drops = _level.LevelControlData->RandomObjectIds;
    if (drops.empty()) _source.Drops.Refuse("nothing drops");
    for (const int id : drops) {
      if (!_catalogue.IsPebble(id)) _source.Drops.Refuse("only pebbles drop, not \"{}\"", NameOf(id));
      // An equal id is refused too. With goals of ids 5 and 7 the lower one decides, and nothing
      // above id 4 may drop.
      for (const GoalDefinition& goal : _level.Goals)
        if (goal.Type == GoalType::BoardObject && id >= goal.Id)
          _source.Drops.Refuse("what drops must stay below the goals, but {} is not below {}", NameOf(id),
                               NameOf(goal.Id));
    }
  }

  void CheckCell(Cell place) const {
    const CellDefinition& cell = At(place);
    const Place& row = _source.Rows[place.Row];
    if (cell.EnviromentId != 0 && IsFixture(place))
      row.Refuse("the ground under the {} in column {} can never be cleared", NameOf(cell.BoardObjectId),
                 place.Col + 1);

    // The highest pebble goal; 0 means that there is none, and then no pebble is too high. With
    // pebble goals of ids 4 and 6 a pebble of id 6 may stand on the board, but not one of id 7.
    int cap = 0;
    for (const GoalDefinition& goal : _level.Goals) {
      if (goal.Type != GoalType::BoardObject) continue;
      // Only pebble goals raise the cap: a crate's id says nothing of the pebbles that the board keeps.
      if (_catalogue.IsPebble(goal.Id)) cap = std::max(cap, goal.Id);
      if (goal.Id == cell.BoardObjectId && !_catalogue.IsPebble(goal.Id) &&
          _catalogue.Debuffs[cell.DebuffId].LifeValue > 1)
        row.Refuse("a {} that is a goal is collected by the first merge beside it, so it has one life",
                   NameOf(goal.Id));
    }
    if (cap > 0 && cell.BoardObjectId > cap && _catalogue.IsPebble(cell.BoardObjectId))
      row.Refuse("the {} is above the highest goal, so the board would remove it",
                 NameOf(cell.BoardObjectId));
  }

  // Whether a sliding pebble can enter or leave the cell along that axis, before anything has been broken.
  bool IsOpen(Cell cell, bool sideways) const {
    // CheckPockets also asks about neighbours beyond the edge, and At has no range check, so this
    // test must come first.
    if (cell.Row < 0 || cell.Row >= Size() || cell.Col < 0 || cell.Col >= Size()) return false;
    if (Has(cell, sideways ? CellAbility::BlockHorizon : CellAbility::BlockVertical)) return false;
    return !Has(cell, CellAbility::Block) || Has(cell, CellAbility::Movable);
  }

  // Floods outward from each cell not yet reached and counts the cells found. The list is both the
  // queue and the record of visited cells, and it is kept from one start to the next, so no pocket
  // is measured twice.
  void CheckPockets() const {
    std::vector<Cell> seen;
    for (const Cell start : _cells) {
      if (IsFixture(start) || !IsOpen(start, true) || std::ranges::count(seen, start) > 0) continue;
      int room = 0;
      seen.push_back(start);
      // The size is read anew in each round because the loop appends to the list. It ends when the
      // last cell reached has brought no new neighbour.
      for (std::size_t next = seen.size() - 1; next < seen.size(); ++next) {
        // A copy, as a push_back below can move the list's storage and would leave a reference
        // dangling.
        const Cell from = seen[next];
        // The flood may run through an open fixture, but such a cell adds no room.
        room += !IsFixture(from);
        for (const Cell step : {Cell{0, 1}, Cell{0, -1}, Cell{1, 0}, Cell{-1, 0}}) {
          const Cell to{from.Row + step.Row, from.Col + step.Col};
          // Both cells must be open along the axis of the step: a cell that blocks only sideways
          // still joins the cells above and below it.
          if (IsOpen(from, step.Row == 0) && IsOpen(to, step.Row == 0) && std::ranges::count(seen, to) == 0)
            seen.push_back(to);
        }
      }
      if (room < SmallestPocket)
        _source.Rows[start.Row].Refuse(
            "the cell in column {} is walled off in a pocket of {}; the least is {} cells", start.Col + 1,
            room, SmallestPocket);
    }
  }

  const LevelSource& _source;
  const LevelDefinition& _level;
  const Catalogue& _catalogue;
  std::vector<Cell> _cells;
};

}  // namespace

void CheckDesign(const LevelSource& source, const Catalogue& catalogue, const Assets& assets) {
  DesignCheck(source, catalogue).Run(assets);
}

}  // namespace pack
