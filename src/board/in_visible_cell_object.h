// The board object of a hole in the board: it takes part in nothing and shows nothing.
#pragma once

#include "board/board_object.h"

namespace Core {

class InVisibleCellObject : public BoardObject {
 public:
  bool CanMergable(const BoardObject&) const override { return false; }
  bool CanInteractable(const BoardObject&) const override { return false; }
  void WasHitted(BoardObject&) override {}
  void GoThrough(BoardObject&) override {}
  void AfterMovedObj() override {}
  void UpdateModel(int) override {}
  void ResetObj() override {}
};

}  // namespace Core
