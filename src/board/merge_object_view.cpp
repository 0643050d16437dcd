// How pieces and obstacles draw themselves from their record.
#include "board/board_controller.h"
#include "board/cell_fx.h"
#include "board/merge_object.h"
#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "data/game_data_manager.h"

namespace Core {
namespace {

constexpr float MergePop = 1.2f;
constexpr float WearPop = 1.1f;

}  // namespace

void MergeObject::Initialize(Vec2 cellPos, Vec2 objSize, BoardObjectData data, Core::Cell cell,
                             float cellSize) {
  BoardObject::Initialize(cellPos, objSize, std::move(data), cell, cellSize);
  ShowCountDown(0);
  if (IsHaveAbility(CellAbility::AutoDestroy)) ShowCountDown(_data.DebuffCountDown);
  UpdateModel(Value());
  Node().SetScale(objSize);
  _canUpgrade = true;
  RefreshDebuffOverlay();
}

void MergeObject::UpdateModel(int value) {
  if (!_model) return;
  // Obstacles lie a step lower, so that a piece sliding across a puddle or a gate passes over it.
  _model->SortingOrder = OriginalData().SortingOrder - (IsHaveAbility(CellAbility::Merge) ? 0 : 1);
  if (IsEmpty()) {
    _model->Sprite = nullptr;
    return;
  }
  if (IsHaveAbility(CellAbility::Merge)) {
    _model->Sprite = BoardController::GetMergeSpriteByValue(value);
    return;
  }
  // Rocks and gates keep the sprite of their template.
  if (!IsHaveAbility(CellAbility::Breakable)) return;
  // The root of a large obstacle draws all of it; its other cells show nothing.
  if (!IsRootObj() && !IsHaveAbility(CellAbility::Movable)) {
    _model->Sprite = nullptr;
    return;
  }
  // An obstacle's strength is held by its debuff, when it has one.
  if (_data.DebuffId > 0 && _data.DebuffLifeValue > 0) value = _data.DebuffLifeValue;
  UpdateBreakableModel(value);
}

void MergeObject::UpdateBreakableModel(int value) {
  const Sprite* sprite = BoardController::GetObstacleSprite(_data.SpriteName, value);
  const Sprite* current = _model->Sprite;
  if (sprite && current && sprite->Name == current->Name) return;
  _model->Sprite = sprite;
  // Worn down by one: the obstacle jolts, so that the player sees which one it was.
  Pop(WearPop);
}

void MergeObject::ResetObj() {
  if (!_canUpgrade) Pop(MergePop);
  ResetToOriginalData();
  _canUpgrade = true;
  RefreshDebuffOverlay();
  RefreshCountDownStatus();
  UpdateModel(Value());
}

void MergeObject::RefreshDebuffOverlay() {
  if (!IsHaveAbility(CellAbility::Merge)) return;
  // The overlay itself stays out until the next refresh returns every overlay at once.
  if (_cellFx && !IsHaveAbility(_cellFx->Ability)) _cellFx = {};
  const std::vector<DebuffDefinition>& debuffs = GameDataManager::DebuffDefinitions();
  if (_data.DebuffId <= 0 || _cellFx || _data.DebuffId >= static_cast<int>(debuffs.size())) return;
  auto& overlay = GameDirector::Instance().SpawnManager().GetPoolObject<CellFx>("CellFx", Node());
  overlay.Init(debuffs[_data.DebuffId], _data.DebuffLifeValue);
  _cellFx = overlay;
}

}  // namespace Core
