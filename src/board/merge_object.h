// The board object of pieces, obstacles and empty cells: every cell where something can happen.
#pragma once

#include "board/board_object.h"

namespace Core {

class MergeObject : public BoardObject {
 public:
  bool CanMergable(const BoardObject& bObj) const override;
  bool CanInteractable(const BoardObject& bObj) const override;
  void WasHitted(BoardObject& bObj) override;
  void GoThrough(BoardObject& bObj) override { CheckAndApplyDebuffTo(bObj); }
  void AfterMovedObj() override;

  void Initialize(Vec2 cellPos, Vec2 objSize, BoardObjectData data, Core::Cell cell, float cellSize) override;
  void UpdateModel(int value) override;
  void ResetObj() override;

 private:
  void UpdateBreakableModel(int value);
  void RefreshDebuffOverlay();
  void RefreshCountDownStatus();
};

}  // namespace Core
