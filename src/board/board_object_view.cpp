// How a board object shows itself: its home on the board, its scale tweens, its countdown and its taps.
#include "audio/sound_names.h"
#include "board/board_object.h"
#include "board/cell_fx.h"
#include "core/events/events.h"
#include "core/events/query.h"
#include "core/game_controller.h"
#include "data/game_data_manager.h"

namespace Core {
namespace {

constexpr float ShakeSeconds = 0.75f;
constexpr float ShakeDegrees = 90;
constexpr int ShakeVibrato = 10;
constexpr float ShakeRandomness = 90;

}  // namespace

void BoardObject::OnCreate() {
  if (_clickArea) _clickArea->Clicked.Add([this] { OnClicked(); }, this);
  // A stand-in is drawn before it is ever placed, and at the template's order.
  if (_model) _originalData.SortingOrder = _model->SortingOrder.value_or(0);
}

void BoardObject::Initialize(Vec2 cellPos, Vec2 objSize, BoardObjectData data, Core::Cell cell,
                             float cellSize) {
  SetBoardObjectData(std::move(data));
  _originalData.CellPosition = cellPos;
  _originalData.LocalScale = objSize;
  _originalData.SortingOrder = _model ? _model->SortingOrder.value_or(0) : 0;
  _originalData.CellSize = cellSize;
  RefreshHomePosition();
  Node().SetWorldPosition(_originalData.Position).SetScale(objSize);
  _cell = cell;
  _canUpgrade = false;
}

void BoardObject::RefreshHomePosition() {
  const BoardObjectDefinition* kind = GameDataManager::GetBoardObjById(_data.ObjId);
  const CellSize size = kind ? kind->Size : CellSize{};
  const float cell = _originalData.CellSize;
  const Vec2 shift{(size.Width - 1) * cell * 0.5f, (size.Height - 1) * cell * 0.5f};
  _originalData.Position = _originalData.CellPosition + shift;
  // A large obstacle is drawn across its cells, but each of its views is still tapped on its own cell.
  if (_clickArea && _originalData.LocalScale.x != 0)
    _clickArea->Node().SetLocalPosition(-shift / _originalData.LocalScale);
}

Tween BoardObject::ScaleTo(float from, float to, float speed, int loop, std::function<void()> callback,
                           float delay) {
  if (speed <= 0) return {};
  Node().SetScale(from);
  if (Tweens::IsTweening(Node())) return {};
  _scaleTween = Node().ScaleTo(to, speed).Ease(GameController::MergeEaseType()).Delay(delay);
  if (loop != 0) _scaleTween.Loops(loop);
  if (callback) _scaleTween.OnComplete(std::move(callback));
  return _scaleTween;
}

Tween BoardObject::Resize(float from, float to, float seconds, int loop) {
  _scaleTween.Kill();
  Node().SetScale(from);
  _scaleTween = Node().ScaleTo(to, seconds).Ease(GameController::MergeEaseType());
  if (loop != 0) _scaleTween.Loops(loop);
  return _scaleTween;
}

void BoardObject::Pulse(float fromScale) {
  const float half = GameController::GameSpeed() * 0.5f;
  _scaleTween.Kill();
  Node().SetScale(fromScale);
  // The record has already changed; the view catches up while it is too small to be seen.
  _scaleTween = Sequence(Node())
                    .Then(Node().ScaleTo(0, half).Ease(GameController::MergeEaseType()))
                    .Call([this] { UpdateModel(Value()); })
                    .Then(Node().ScaleTo(fromScale, half).Ease(GameController::MergeEaseType()));
}

// By a share of the view's own size: a board of small cells pops as much as one of large cells.
void BoardObject::Pop(float factor) {
  ScaleTo(HomeScale(), HomeScale() * factor, GameController::GameSpeed() * 0.5f, 2);
}

void BoardObject::CreateTemp(Vec2 pos, Vec2 scale, const BoardObjectData& data) {
  Node().SetWorldPosition(pos).SetScale(scale);
  // Drawn as if it held `data`, which stays a stranger's: the object's own record is left as it was.
  BoardObjectData own = std::exchange(_data, data);
  UpdateModel(data.Value);
  _data = std::move(own);
}

void BoardObject::ResetToOriginalData() {
  StopShrinking();
  Node().SetWorldPosition(_originalData.Position).SetScale(_originalData.LocalScale);
  if (_model) _model->SortingOrder = _originalData.SortingOrder;
}

void BoardObject::EmptyAndUpdateModelImmediately() {
  Empty();
  if (_model) _model->Sprite = nullptr;
  if (_bgCountDown) _bgCountDown->SetActive(_data.DebuffLifeValue > 0 && _data.DebuffCountDown > 0);
}

void BoardObject::ShowCountDown(int movesLeft) {
  if (_count) _count->SetText(movesLeft > 0 ? std::to_string(movesLeft) : "");
  if (_bgCountDown) _bgCountDown->SetActive(movesLeft > 0);
}

void BoardObject::ShowAnim() {
  Node().SetScale(0);
  _scaleTween = Node().ScaleTo(HomeScale(), GameController::GameSpeed());
}

Routine BoardObject::IEEmptyAnim() {
  Empty();
  _shrinkTween.Kill();
  Node().SetScale(HomeScale());
  _shrinkTween = Node().ScaleTo(0, GameController::GameSpeed() * 0.5f);
  co_await _shrinkTween;
}

void BoardObject::ReleaseItem(ObjectToPool& item) {
  ObjectToPool::ReleaseItem(item);
  _cellFx = {};
  // The next user records the order as its home, so it must find the template's.
  if (_model) _model->SortingOrder = _originalData.SortingOrder;
}

void BoardObject::OnClicked() {
  const bool isSelectable = IsHaveAbility(CellAbility::Selectable) && IsHaveAbility(CellAbility::Merge);
  if (isSelectable && Value() >= 1 && DebuffId() == 0) {
    Post(BoardAction::SelectObj, {Query::Pair("row", _cell.Row), Query::Pair("col", _cell.Col)});
    return;
  }
  Shake();
}

void BoardObject::Shake() {
  if (_shakeTween.IsAlive() || !_model) return;
  _shakeTween = _model->Node().ShakeRotation(ShakeSeconds, ShakeDegrees, ShakeVibrato, ShakeRandomness);
  Post(SoundAction::Play, {Query::Pair("sound", SoundName::CannotSelect)});
}

}  // namespace Core
