// How the views draw their records, and how a piece answers a tap.
#include <algorithm>

#include "board/cell_fx.h"
#include "board_table.h"
#include "core/events/events.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pointer.h"

namespace board_test {
namespace {

using Core::BoardObject;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// Every element at once.
constexpr const char* Showcase =
    "_   .   c1  c2  c3  .   _ / "
    ".   4~1 .   .   .   8*2 . / "
    "p1  .   |   .   -   .   f1 / "
    "p3  .   .   x8  .   .   f3 / "
    ".   2&1 .   #   .   b1  . / "
    "w6  w6  .   .   16  .   b3 / "
    "w6  w6  .   8&3 .   4~3 .";

// The tests expect "" from a cell that draws nothing itself, such as the gap at 0,0 or the three
// cells of a wreck beside its root.
std::string ModelOf(const BoardObject& view) { return SpriteName(*view._model); }

// The overlay sprite that the piece holds, or "" without one.
std::string OverlayOf(const BoardObject& view) {
  // Only direct children are searched, and an inactive one is passed over, so an overlay that is
  // merely hidden reads as none.
  for (const engine::Node* child : view.Node().Children())
    if (const auto* overlay = child->Find<Core::CellFx>(); overlay && child->IsActive())
      return SpriteName(*overlay->_sp);
  return "";
}

class BoardViews : public testing::Test {
 protected:
  BoardTable _table;
  // Must stay below _table: members are initialised in the order they are declared, and this one
  // starts a level on the table.
  Core::BoardController& _board = _table.Play(Showcase);

  // Rows count from the top line of Showcase and columns from its left, both from 0, so At(5, 4)
  // is the piece written 16.
  BoardObject& At(int row, int col) const { return _board.GetBoardObjectAt(row, col); }
};

TEST_F(BoardViews, ObstaclesShowTheirWear) {
  struct Case {
    int Row, Col;
    const char* Sprite;
  };
  // The number in the layout picks the sprite: c3 at row 0, column 4 gives crate-3, and f3 at row
  // 3, column 6 gives fog-3. The pufferfish, the rock and the gates have one sprite each, the gap
  // has none, and the last case is a plain piece.
  for (const Case c : {Case{0, 2, "crate-1"},
                       {0, 3, "crate-2"},
                       {0, 4, "crate-3"},
                       {2, 0, "puddle-1"},
                       {3, 0, "puddle-3"},
                       {2, 6, "fog-1"},
                       {3, 6, "fog-3"},
                       {4, 5, "barrel-1"},
                       {5, 6, "barrel-3"},
                       {3, 3, "pufferfish"},
                       {4, 3, "rock"},
                       {2, 2, "gate-horizon"},
                       {2, 4, "gate-vertical"},
                       {0, 0, ""},
                       {5, 4, "pebble-16"}})
    EXPECT_EQ(ModelOf(At(c.Row, c.Col)), c.Sprite) << c.Row << "," << c.Col;
}

TEST_F(BoardViews, PiecesSlideOverObstacles) {
  // Taken before any replay, so the later rounds are measured against the first level and not
  // against themselves.
  const int piece = *At(5, 4)._model->SortingOrder;
  // The views go back to their pools and come out again, for other cells, at every level start.
  for (int round = 0; round < 3; ++round) {
    // Round 0 checks the level that the fixture started. The two replays after it would reveal a
    // sorting order that a view kept from its earlier cell.
    if (round > 0) _table.Play(Showcase);
    EXPECT_EQ(*At(5, 4)._model->SortingOrder, piece);
    EXPECT_EQ(*At(1, 1)._model->SortingOrder, piece) << "a debuffed piece is a piece";
    // One each of puddle, fog, gate, rock and crate, all exactly one step behind the pieces.
    for (const Core::Cell obstacle : {Core::Cell{2, 0}, {2, 6}, {2, 2}, {4, 3}, {0, 2}})
      EXPECT_EQ(*At(obstacle.Row, obstacle.Col)._model->SortingOrder, piece - 1) << obstacle.ToString();
  }
}

TEST_F(BoardViews, ALargeObstacleIsDrawnOnceAcrossItsCells) {
  const float cell = At(6, 0).OriginalData().CellSize;
  // The wreck fills rows 5 and 6 of columns 0 and 1. Its root is 6,0, the lower left cell, so half
  // a cell right and up from there is the corner that all four share.
  for (const Core::Cell part : {Core::Cell{5, 0}, {5, 1}, {6, 0}, {6, 1}}) {
    const BoardObject& view = At(part.Row, part.Col);
    SCOPED_TRACE(part.ToString());
    // Each view stands half a cell right of and above its own cell, so the root's covers all four.
    EXPECT_FLOAT_EQ(view.OriginalData().Position.x, view.OriginalData().CellPosition.x + cell / 2);
    EXPECT_FLOAT_EQ(view.OriginalData().Position.y, view.OriginalData().CellPosition.y + cell / 2);
    // The other three views keep the same offset but show no sprite, or the wreck would be drawn
    // four times.
    EXPECT_EQ(ModelOf(view), (part == Core::Cell{6, 0} ? "wreck-6" : ""));
  }
  // The checks above read the record; this one makes sure that the root's node really stands at
  // the shifted place.
  EXPECT_FLOAT_EQ(At(6, 0).Node().WorldPosition().x, _board.GetCellAt(6, 0).Position().x + cell / 2);
}

TEST_F(BoardViews, DebuffedPiecesCarryAnOverlayOfTheirDebuffAndLife) {
  // The mark between the numbers names the debuff and the number after it the life: 4~1 gives
  // water with life 1, 8*2 smoke with 2, and 8&3 chain with 3.
  EXPECT_EQ(OverlayOf(At(1, 1)), "status-water-1");
  EXPECT_EQ(OverlayOf(At(6, 5)), "status-water-3");
  EXPECT_EQ(OverlayOf(At(1, 5)), "status-smoke-2");
  EXPECT_EQ(OverlayOf(At(4, 1)), "status-chain-1");
  EXPECT_EQ(OverlayOf(At(6, 3)), "status-chain-3");
  // The overlay comes on top of the piece's own sprite, which still follows its value.
  EXPECT_EQ(ModelOf(At(1, 1)), "pebble-4");
  EXPECT_EQ(OverlayOf(At(5, 4)), "");
  // Obstacles that hold a debuff for others show it by their own sprite.
  EXPECT_EQ(OverlayOf(At(2, 0)), "");
}

TEST_F(BoardViews, APufferfishShowsItsFuseOnAPlate) {
  const BoardObject& puffer = At(3, 3);
  EXPECT_EQ(puffer._count->Text(), "8");
  EXPECT_TRUE(puffer._bgCountDown->IsActive());
  // The plain piece is the contrast: its label is empty and its plate is off.
  EXPECT_EQ(At(5, 4)._count->Text(), "");
  EXPECT_FALSE(At(5, 4)._bgCountDown->IsActive());
}

TEST_F(BoardViews, AnObstacleJoltsOnlyWhenItsWearShows) {
  BoardObject& crate = At(0, 4);
  // Refreshing is not enough to start a jolt; the sprite has to change.
  crate.UpdateModel(crate.Value());
  EXPECT_FALSE(engine::Tweens::IsTweening(crate.Node())) << "the same sprite again";

  Core::BoardObjectData worn = crate.CloneData();
  // Only the life drops, from the 3 of c3 to 2. The record has to be set before UpdateModel, whose
  // argument, the value, is the same as in the first call.
  worn.DebuffLifeValue = 2;
  crate.SetBoardObjectData(worn);
  crate.UpdateModel(crate.Value());
  EXPECT_EQ(ModelOf(crate), "crate-2");
  EXPECT_TRUE(engine::Tweens::IsTweening(crate.Node()));
}

TEST_F(BoardViews, AMergedPiecePopsAtTheFirstRefreshOnly) {
  // Two 2s on the free cells of the bottom row.
  BoardObject& kept = At(6, 2);
  BoardObject& taken = At(6, 4);
  const auto two = Core::BoardObjectData(*Core::GameDataManager::GetBoardObjById(1));
  kept.SetBoardObjectData(two);
  taken.SetBoardObjectData(two);
  kept.Merge(taken);
  // A piece that has just merged cannot take part in another merge until it is refreshed.
  ASSERT_FALSE(kept.CanUpgrade());

  // The refresh brings out the merge: two 2s now show as pebble-4, and the pop starts.
  kept.ResetObj();
  EXPECT_EQ(ModelOf(kept), "pebble-4");
  EXPECT_TRUE(engine::Tweens::IsTweening(kept.Node()));
  // It swells by a fifth of its own size, whatever the size of the board's cells.
  const float home = kept.HomeScale();
  // Keeps the check below meaningful. Growing by a flat 0.2 would overshoot home * 1.2 by 0.2 * (1
  // - home), which is more than 0.02 here and so outside the tolerance; at a home scale of 1 the
  // two would be equal.
  ASSERT_LT(home, 0.9f);
  float widest = 0;
  // The peak lies inside the tween, so the scale is sampled after each frame. The 60 frames must
  // also outlast the pop, because its end is checked next.
  for (int frame = 0; frame < 60; ++frame) {
    _table.Driver().Frames(1);
    widest = std::max(widest, kept.Node().Scale().x);
  }
  EXPECT_NEAR(widest, home * 1.2f, home * 0.01f);
  EXPECT_FLOAT_EQ(kept.Node().Scale().x, home) << "a pop ends where it began";
  // No merge came before this refresh, so nothing may move.
  kept.ResetObj();
  EXPECT_FALSE(engine::Tweens::IsTweening(kept.Node()));
}

TEST_F(BoardViews, AStandInShowsAStrangersRecordAndKeepsItsOwn) {
  // Undo draws earlier pieces on views that hold something else, or nothing.
  BoardObject& view = At(6, 2);
  // Empties the view's own record, so that the 0 expected at the end cannot be mistaken for the 32
  // of the piece drawn on it.
  view.SetBoardObjectData(Core::BoardObjectData::Empty());
  const auto piece = Core::BoardObjectData(*Core::GameDataManager::GetBoardObjById(5));
  view.CreateTemp({1, 2}, Vec2{0.5f}, piece);
  EXPECT_EQ(ModelOf(view), "pebble-32");
  EXPECT_EQ(view.Node().WorldPosition(), (Vec2{1, 2}));
  EXPECT_EQ(view.Value(), 0);
}

// Shared by the two handlers, which are free functions and have no object to write to. It lasts as
// long as the program, hence the clearing before each use.
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}
void HearSound(const Core::SoundActionEvent& event) { Heard().push_back(event.QueryStr); }
// Other board actions are left out, so the exact lists expected below hold only selections and
// sounds.
void HearBoard(const Core::BoardActionEvent& event) {
  if (event.Type == Core::BoardAction::SelectObj) Heard().push_back(event.QueryStr);
}

TEST_F(BoardViews, ATapSelectsAPlainPieceAndShakesAnyOther) {
  Heard().clear();
  // Both handlers are taken off again at the end of the test, or later tests would go on filling
  // the list.
  Core::GameDirector::Events().AddEventHandler(&HearSound);
  Core::GameDirector::Events().AddEventHandler(&HearBoard);
  // Pieces hear taps only while the game camera lets the pointer through, as a skill does.
  Core::GameDirector::Instance()
      .GameController()
      .GameCamera()
      ->Node()
      .Get<engine::WorldRaycaster>()
      .SetEnabled(true);

  // The piece at 1,1 is in water and cannot be selected. The second tap lands while it still
  // shakes, so two taps give one sound.
  _table.Driver().TapCell(1, 1);
  _table.Driver().TapCell(1, 1);
  EXPECT_THAT(Heard(), ElementsAre("Play?sound=Fx/cannot_select")) << "a shake is not cut short";
  // Lets the shake play out before the next tap.
  _table.Driver().Frames(60);
  Heard().clear();
  _table.Driver().TapCell(4, 3);
  EXPECT_THAT(Heard(), ElementsAre("Play?sound=Fx/cannot_select"));

  Heard().clear();
  // A plain piece answers with its row and column and makes no sound.
  _table.Driver().TapCell(5, 4);
  EXPECT_THAT(Heard(), ElementsAre("SelectObj?row=5&col=4"));
  Core::GameDirector::Events().RemoveEventHandler(&HearBoard);
  Core::GameDirector::Events().RemoveEventHandler(&HearSound);
}

}  // namespace
}  // namespace board_test
