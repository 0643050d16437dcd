// Where the board stands, how the cameras are widened for it, and which sprite shows which value.
#include <cmath>

#include "board_table.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "engine/render/camera.h"

namespace board_test {
namespace {

using Core::BoardController;
using engine::Camera;
using engine::Vec2;
using testing::FloatNear;

constexpr float Tolerance = 1e-4f;

// An empty board of that size with a hole in its top left corner.
std::string Square(int size) {
  std::string picture;
  for (int row = 0; row < size; ++row)
    for (int col = 0; col < size; ++col)
      picture += (col > 0 ? " " : row > 0 ? " / " : "") + std::string(row + col == 0 ? "_" : ".");
  return picture;
}

MATCHER_P(IsNear, expected, "") {
  *result_listener << "is (" << arg.x << ", " << arg.y << ")";
  return std::abs(arg.x - expected.x) < Tolerance && std::abs(arg.y - expected.y) < Tolerance;
}

TEST(BoardLayout, CentresTheBoardOnTheCameraAndBelowItsMiddle) {
  BoardTable table;
  table.Play(Square(6));
  // On 9:16 the camera at the origin shows 6.1875 x 11 units: a 6 x 6 board of 1-unit cells.
  EXPECT_THAT(BoardController::CalculateStartPosition(6, 1), IsNear(Vec2{-2.5f, 1.65f}));
  EXPECT_THAT(BoardController::CenterToCamera(), IsNear(Vec2{0, -0.85f}));
}

// Where a level's board stands on a 9:16 screen, whose camera at the origin shows 6.1875 x 11 units.
struct Placement {
  int Size;
  float Cell;
  Vec2 TopLeft, BottomRight;
  float BackdropScale;
};

TEST(BoardLayout, PlacesEveryTileViewAndTheBackdropOfALevel) {
  BoardTable table;
  for (const Placement& expected : {Placement{6, 0.93f, {-2.325f, 1.475f}, {2.325f, -3.175f}, 0.94023f},
                                    Placement{7, 0.8f, {-2.4f, 1.55f}, {2.4f, -3.25f}, 0.8088f}}) {
    SCOPED_TRACE(std::to_string(expected.Size) + " cells across");
    BoardController& board = table.Play(Square(expected.Size));
    const auto definition = Core::GameDataManager::LevelDefinition();
    const Core::BoardDefinition& sizes = *definition->BoardDefinition;
    const int n = expected.Size;
    ASSERT_EQ(board.BoardSize(), n);
    EXPECT_THAT(board.GetCellAt(n - 1, n - 1).Position(), IsNear(expected.BottomRight));

    for (int row = 0; row < n; ++row) {
      for (int col = 0; col < n; ++col) {
        SCOPED_TRACE("cell " + std::to_string(row) + "," + std::to_string(col));
        const Vec2 centre = expected.TopLeft + Vec2{col * expected.Cell, -row * expected.Cell};
        const Core::CellObject& tile = board.GetCellAt(row, col);
        EXPECT_THAT(tile.Position(), IsNear(centre));
        EXPECT_THAT(tile.Scale(), IsNear(Vec2{expected.Cell}));
        EXPECT_EQ(tile.Cell(), (Core::Cell{row, col}));

        const auto& chequer = *tile.Node().FindBelow<engine::SpriteView>();
        EXPECT_EQ(chequer.Sprite, (row + col) % 2 == 0 ? sizes.CellEven : sizes.CellOdd);
        EXPECT_EQ(chequer.IsEnabled(), tile.CellType() != Core::CellType::Invisible);

        const Core::BoardObject& piece = board.GetBoardObjectAt(row, col);
        EXPECT_EQ(piece.Cell(), tile.Cell());
        EXPECT_THAT(piece.OriginalData().CellPosition, IsNear(centre));
      }
    }
    const engine::Node& backdrop = *board.Node().FindNode("BoardBg");
    EXPECT_THAT(backdrop.WorldPosition(), IsNear(Vec2{0, -0.85f}));
    EXPECT_THAT(backdrop.Scale(), IsNear(Vec2{expected.BackdropScale}));
    EXPECT_EQ(backdrop.Get<engine::SpriteView>().Sprite, definition->MapBg);
  }
}

// A screen, and the size that the cameras end with: the designed 5.5, grown by the width that the screen
// shows less than 6.1875 at that size.
struct Screen {
  int Width, Height;
  float Size;
};

class CameraFit : public testing::TestWithParam<Screen> {};

TEST_P(CameraFit, WidensByTheMissingWidthOnceAndForAll) {
  const Screen screen = GetParam();
  BoardTable table(screen.Width, screen.Height);
  Camera& ui = *Core::GameDirector::Instance().GameController().UICamera();
  // The scene starts a narrow screen's cameras wide enough; the board's own rule starts from the design.
  Camera::Main().SetOrthographicSize(5.5f);
  ui.SetOrthographicSize(5.5f);
  for (const int size : {6, 7}) {
    table.Play(Square(size));
    EXPECT_THAT(Camera::Main().OrthographicSize(), FloatNear(screen.Size, Tolerance));
    EXPECT_THAT(ui.OrthographicSize(), FloatNear(screen.Size, Tolerance));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFit,
                         testing::Values(Screen{540, 960, 5.5f},
                                         // 5 units across: 1.1875 short.
                                         Screen{500, 1100, 6.6875f},
                                         // 9:21 shows 4.714 units across.
                                         Screen{600, 1400, 5.5f + 6.1875f - 5.5f * 600 / 700},
                                         // 3:4 shows 8.25 units across.
                                         Screen{768, 1024, 5.5f}));

TEST(BoardSprites, ChoosesTheMergeSpriteByValue) {
  struct Case {
    int Value, Index;
  };
  for (const Case c :
       {Case{-2, 0}, {0, 0}, {2, 0}, {4, 1}, {8, 2}, {16, 3}, {1024, 9}, {6, 2}, {12, 3}, {7, 0}})
    EXPECT_EQ(BoardController::GetSpriteIndexByValue(c.Value), c.Index) << c.Value;

  BoardTable table;
  table.Play(Square(6));
  const std::vector<const engine::Sprite*>& sprites = Core::GameDataManager::LevelDefinition()->MergeItems;
  ASSERT_GE(sprites.size(), 10u);
  EXPECT_EQ(BoardController::GetMergeSpriteByValue(0), nullptr);
  EXPECT_EQ(BoardController::GetMergeSpriteByValue(1024), sprites[9]);
  // Past the last sprite every piece shows the last.
  EXPECT_EQ(BoardController::GetMergeSpriteByValue(1 << 20), sprites.back());
  // Obstacles fall back to their lower stages, and then to the bare name.
  EXPECT_EQ(SpriteName(engine::SpriteView(BoardController::GetObstacleSprite("crate", 5))), "crate-3");
  EXPECT_EQ(SpriteName(engine::SpriteView(BoardController::GetObstacleSprite("pufferfish", 1))),
            "pufferfish");
}

}  // namespace
}  // namespace board_test
