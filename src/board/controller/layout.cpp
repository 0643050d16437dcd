// Where the board stands in the world, how the cameras are widened to show it, and which sprite shows which
// value.
#include <algorithm>

#include "board/board_controller.h"
#include "board/enviroment_obj.h"
#include "core/game_const.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/logging/core_logger.h"
#include "core/pooling/spawn_manager.h"
#include "data/game_data_manager.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace Core {
namespace {

// What the main camera shows now: left, bottom, right and top in world units.
Rect ScreenExtents() {
  // Three corners are enough, since the view is an upright rectangle: the right edge comes from
  // the bottom right corner and the top edge from the top left one.
  const Camera& camera = Camera::Main();
  const Vec2 screen = PerRun<Screen>().Size();
  const Vec2 bottomLeft = camera.ScreenToWorld({0, 0});
  const Vec2 bottomRight = camera.ScreenToWorld({screen.x, 0});
  const Vec2 topLeft = camera.ScreenToWorld({0, screen.y});
  return {{bottomLeft.x, bottomLeft.y}, {bottomRight.x, topLeft.y}};
}

// A narrow screen shows less than the board needs, so both cameras see more of the world. The size grows by
// the missing width itself, which keeps the margin about the board the same on every narrow screen.
void WidenCamerasFor(float visibleWidth) {
  Camera& camera = Camera::Main();
  const float size = camera.OrthographicSize();
  const float defaultSize = BoardController::OrthographicSizeDefault;
  // The growth that the camera already has counts towards the width, so a second call does not
  // widen it again. If the board needs 10 and the screen shows 8 at the default size, the size
  // grows by 2; next time more than 8 is visible and the growth of 2 is added to it, which is
  // enough.
  if (visibleWidth + (size - defaultSize) >= BoardController::GameBaseWidth) return;

  const float widened = defaultSize + (BoardController::GameBaseWidth - visibleWidth);
  camera.SetOrthographicSize(widened);
  if (!GameDirector::IsValid()) return;
  if (const Handle<Camera> ui = GameDirector::Instance().GameController().UICamera())
    ui->SetOrthographicSize(widened);
}

}  // namespace

// Gives the centre of the top left cell, hence the half cell added to the margin. With a view from
// -5 to 5, a board 8 wide and cells of 1, x is -5 + 1 + 0.5 = -3.5. DefaultMaginTop moves the
// whole board down.
Vec2 BoardController::CalculateStartPosition(float boardWidth, float cellSize) {
  const Rect view = ScreenExtents();
  const Vec2 size = view.Size();
  WidenCamerasFor(size.x);
  // Measured before the widening: the board keeps the place that this screen designed it for.
  const float x = view.Min.x + (size.x - boardWidth) * 0.5f + cellSize * 0.5f;
  const float y = view.Max.y - ((size.y - boardWidth) * 0.5f + cellSize * 0.5f + DefaultMaginTop);
  return {x, y};
}

// GenerateBoard calls this after the cameras may have been widened. That does no harm to the
// alignment, because an orthographic view grows evenly about its centre, so the result still
// matches the middle of the cells.
Vec2 BoardController::CenterToCamera() {
  const Rect view = ScreenExtents();
  const Vec2 size = view.Size();
  return {view.Min.x + size.x * 0.5f, view.Max.y - size.y * 0.5f - DefaultMaginTop};
}

void BoardController::SetupBgBoard(engine::Node& bg, const Sprite* sp, float cellSize) {
  // Without a sprite the background stays as it was, including what an earlier level put there.
  if (!sp) return;
  SpriteView* view = bg.Find<SpriteView>();
  if (!view) view = &bg.Add<SpriteView>();
  view->Sprite = sp;
  view->SortingOrder = 0;
  bg.SetLocalPosition(CenterToCamera());
  // A little larger than the cells, so that no seam shows at the board's rim.
  bg.SetScale(Vec2{cellSize * GameConst::ResizeBoardIndex});
}

// Needs a loaded level with a board definition: the level is dereferenced unchecked, and a missing
// definition throws. PlayGame requires the level before it comes here.
void BoardController::GenerateBoard() {
  const std::shared_ptr<const Core::LevelDefinition> level = GameDataManager::LevelDefinition();
  const BoardDefinition& board = level->BoardDefinition.value();
  const int size = board.BoardSize;
  _cells = Grid<Handle<CellObject>>(size);
  _boardObjs = Grid<Handle<BoardObject>>(size);
  _enviromentObjs = Grid<Handle<EnviromentObj>>(size);

  const float cellSize = static_cast<float>(board.CellSize) * GameConst::PixelPerUnit;
  const Vec2 start = CalculateStartPosition(static_cast<float>(size) * cellSize, cellSize);

  // The background node is made once and reused by later levels.
  if (!_boardBg) {
    engine::Node& bg = Node().AddChild("BoardBg");
    bg.Add<SpriteView>();
    _boardBg = bg;
  }
  SetupBgBoard(*_boardBg, level->MapBg, cellSize);

  const Vec2 cellSizeVector{cellSize};
  Vec2 position = start;
  for (int row = 0; row < size; ++row) {
    position.x = start.x;
    for (int col = 0; col < size; ++col) {
      const CellDefinition& cellDef = level->CellDefinitions[row][col];
      // The tile must come first, because the piece and the ground both read it back from the grid
      // to learn their cell.
      InitCell(row, col, board.CellEven, board.CellOdd, position, cellSizeVector, cellDef);
      InitBoardObj(row, col, position, cellSizeVector, cellSize, cellDef);
      InitEnviromentObj(row, col, cellDef);
      position.x += cellSize;
    }
    // World y grows upwards while row 0 is the top row, so each row lies one cell lower.
    position.y -= cellSize;
  }
}

void BoardController::InitCell(int row, int col, const Sprite* rowElvenCellBg, const Sprite* rowOddCellBg,
                               Vec2 pos, Vec2 cellSizeVector, const CellDefinition& cellDef) {
  auto& tile = GameDirector::Instance().SpawnManager().GetPoolObject<CellObject>("CellObject");
  _cells[{row, col}] = tile;
  // Cells (0,0) and (1,1) get the even sprite, (0,1) and (1,0) the odd one.
  const Sprite* chequer = (row + col) % 2 == 0 ? rowElvenCellBg : rowOddCellBg;
  tile.Initialize(pos, chequer, cellSizeVector, row, col, cellDef);
}

void BoardController::InitBoardObj(int row, int col, Vec2 pos, Vec2 cellSizeVector, float cellSize,
                                   const CellDefinition& cellDef) {
  const BoardObjectDefinition* kind = GameDataManager::GetBoardObjById(cellDef.BoardObjectId);
  // An unknown kind stops the start of the level, since a cell left without a piece would be
  // dereferenced by the next snapshot.
  if (!kind) throw std::out_of_range("The level names no kind " + std::to_string(cellDef.BoardObjectId));
  auto& view = GameDirector::Instance().SpawnManager().GetPoolObject<BoardObject>(kind->PrefabName);
  _boardObjs[{row, col}] = view;
  const Vec2 scale = cellSizeVector * GameDirector::Instance().GameController().ObjScaleratio();
  view.Initialize(pos, scale, BoardObjectData(cellDef), _cells[{row, col}]->Cell(), cellSize);
}

void BoardController::InitEnviromentObj(int row, int col, const CellDefinition& cellDef) {
  CellObject& tile = *_cells[{row, col}];
  auto& ground =
      GameDirector::Instance().SpawnManager().GetPoolObject<EnviromentObj>("EnviromentObject", tile.Node());
  _enviromentObjs[{row, col}] = ground;
  ground.Initialize(GameDataManager::GetEnviromentDefinitionById(cellDef.EnviromentId), tile.Cell());
}

// Counts the halvings down to 2: 2 gives 0, 4 gives 1, 8 gives 2 and 16 gives 3. Even values
// between the powers of two get an index as well, so 6 gives 2 just as 8 does. Zero, negative and
// odd values all give 0, and the odd ones are logged.
int BoardController::GetSpriteIndexByValue(int value) {
  if (value <= 0) return 0;
  if (value % 2 != 0) {
    CoreLogger::LogError("Value invalid");
    return 0;
  }
  int count = 0;
  while (value > 2) {
    ++count;
    if (value == 4 || value == 5) break;
    value /= 2;
  }
  return count;
}

// Values beyond the level's list share its last sprite: with three items, 16 has index 3 and is
// capped to 2. A null result means an empty cell's value, no level or an empty list.
const Sprite* BoardController::GetMergeSpriteByValue(int value) {
  if (value <= 0) return nullptr;
  const std::shared_ptr<const Core::LevelDefinition> level = GameDataManager::LevelDefinition();
  if (!level || level->MergeItems.empty()) return nullptr;
  const int last = static_cast<int>(level->MergeItems.size()) - 1;
  return level->MergeItems[std::min(GetSpriteIndexByValue(value), last)];
}

const Sprite* BoardController::GetObstacleSprite(const std::string& name, int value) {
  return GameDirector::Instance().SpawnManager().GetObstacleSprite(name, value);
}

// Draws from the whole grid without looking at what the cell holds, so a hole can come up too.
Vec2 BoardController::GetRandomCellPos() const {
  const int row = Random::Range(0, BoardSize());
  const int col = Random::Range(0, BoardSize());
  return GetCellAt(row, col).Position();
}

}  // namespace Core
