// The second tutorial: one swipe fills the combo bar, and the picked card becomes a free GainOne.
#pragma once

#include <vector>

#include "core/pooling/object_to_pool.h"
#include "ui/tutorials/tutorial_view.h"

namespace Core {

class BoardObject;

class TutorialViewTwo : public TutorialView {
 protected:
  Routine StartNUX() override;
  void NextNUX() override;
  void HandleUIActionEvent(const UIActionEvent& event) override;
  void HandleBoardActionEvent(const BoardActionEvent& event) override;
  void DisableNUXView() override;

 private:
  void StepOne();
  void StepTwo();
  void OverrideComboCard(int pickedIndex);
  Routine StartAutoCastSkill();
  void SetHandAfterUseCombo();

  Handle<ObjectToPool> _hand;
  // The pieces merged so far.
  std::vector<Handle<BoardObject>> _boardObjs;
  bool _isComboFull = false;
  bool _isOverrideComboCard = false;
};

}  // namespace Core
