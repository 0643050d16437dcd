// The fixed inhabitant of one cell: it holds the cell's record, applies the rules to it, and draws it.
#pragma once

#include <functional>

#include "board/board_object_data.h"
#include "board/grid.h"
#include "core/pooling/object_to_pool.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pointer.h"
#include "engine/render/sprite_view.h"

namespace Core {

class CellFx;

// Where a view rests between its animations.
struct OriginalData {
  Vec2 CellPosition{0};
  // The cell's centre, shifted for the size of the kind that it holds.
  Vec2 Position{0};
  Vec2 LocalScale{1};
  int SortingOrder = 0;
  float CellSize = 0;
};

class BoardObject : public ObjectToPool {
 public:
  // Set by the scene.
  Handle<SpriteView> _model;
  Handle<Label> _count;
  Handle<engine::Node> _bgCountDown;
  // Stays over the object's own cell, also when the view is shifted for a large obstacle.
  Handle<PointerRelay> _clickArea;

  // --- The record.

  const BoardObjectData& Data() const { return _data; }
  BoardObjectData CloneData() const { return _data; }
  void SetBoardObjectData(BoardObjectData data);
  int Value() const { return _data.Value; }
  int ObjId() const { return _data.ObjId; }
  int DebuffId() const { return _data.DebuffId; }
  CellAbility Abilities() const { return _data.Abilities; }
  Core::Cell Cell() const { return _cell; }
  // False from a merge or an absorption until the refresh, so that a piece grows once in a swipe.
  bool CanUpgrade() const { return _canUpgrade; }

  bool IsHaveAbility(CellAbility ability) const { return _data.IsHaveAbility(ability); }
  bool IsMergeObj() const { return _data.IsMergeObj(); }
  bool IsNormalMergeObj() const { return _data.IsNormalMergeObj(); }
  bool IsAffectedByMergeNearBy() const;
  // The cell that holds the object's life. A one-cell object is its own root wherever it has slid.
  Core::Cell RootCell() const;
  bool IsRootObj() const { return RootCell() == _cell; }
  int CompareTo(const BoardObject& other) const { return _data.CompareTo(other._data); }

  // --- The rules. `bObj` is the object that slides.

  virtual bool CanMove() const;
  virtual bool IsEmpty() const;
  bool IsBlock(BoardMove move) const;
  virtual bool CanMergable(const BoardObject& bObj) const = 0;
  virtual bool CanInteractable(const BoardObject& bObj) const = 0;
  virtual void WasHitted(BoardObject& bObj) = 0;
  virtual void GoThrough(BoardObject& bObj) = 0;
  // Runs after every swipe that moved something.
  virtual void AfterMovedObj() = 0;

  void Merge(BoardObject& bObj);
  void AbsorbObstacle(BoardObject& bObj);
  void SwapTo(BoardObject& desObj);
  // The sprite stays until the next refresh, so that the view can still slide or shrink.
  void Empty();
  void RemoveDebuff(int count);
  // True when the debuff is worn out.
  bool RemoveDebuffLife();
  void ApplyAbilityTo(BoardObject& bObj, int debuffId, int debuffLifeValue, int debufCountDown);
  void CheckAndApplyDebuffTo(BoardObject& bObj);
  void BreakObj();

  // --- The view.

  virtual void Initialize(Vec2 cellPos, Vec2 objSize, BoardObjectData data, Core::Cell cell, float cellSize);
  virtual void UpdateModel(int value) = 0;
  // The refresh: back home, and drawn from the record.
  virtual void ResetObj() = 0;
  // Jumps to `from` in any case, but starts no tween while the view has another.
  virtual Tween ScaleTo(float from, float to, float speed, int loop = 0,
                        std::function<void()> callback = nullptr, float delay = 0);
  // Shows `data` without taking it as the record.
  virtual void CreateTemp(Vec2 pos, Vec2 scale, const BoardObjectData& data);
  // Unlike ScaleTo, it always starts, and takes over from a pop.
  Tween Resize(float from, float to, float seconds, int loop);
  // Shrinks away and comes back showing the present record.
  void Pulse(float fromScale);

  const Core::OriginalData& OriginalData() const { return _originalData; }
  float HomeScale() const { return _originalData.LocalScale.x; }
  void ResetToOriginalData();
  void EmptyAndUpdateModelImmediately();
  void ShowAnim();
  void UpdateSortingOrder(int sortingOrder) { _model->SortingOrder = sortingOrder; }
  Routine IEEmptyAnim();

  void ReleaseItem(ObjectToPool& item) override;

 protected:
  void OnCreate() override;

  // Swells by `factor` and settles again.
  void Pop(float factor);
  // Ends a shrink that would otherwise outlast the refresh and leave the view invisible.
  void StopShrinking() { _shrinkTween.Kill(); }
  void ShowCountDown(int movesLeft);

  BoardObjectData _data;
  Handle<CellFx> _cellFx;
  bool _canUpgrade = true;

 private:
  void RefreshHomePosition();
  void OnClicked();
  void Shake();

  Core::OriginalData _originalData;
  Core::Cell _cell;
  Tween _scaleTween;
  Tween _shrinkTween;
  Tween _shakeTween;
};

}  // namespace Core
