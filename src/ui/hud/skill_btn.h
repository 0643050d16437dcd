// One of the HUD's skill buttons, labelled with its price or its free charges.
#pragma once

#include "data/definitions/skill_definition.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/signal.h"
#include "ui/hud/press_guard.h"

namespace Core {

class SkillBtn : public Component {
 public:
  // Set by the scene.
  Handle<Button> _button;
  Handle<Label> _cost;
  Handle<Label> _amountFreeSkillText;
  Handle<Image> _icon;
  Handle<engine::Node> _glow;
  // Shown while the skill is armed; holds the two below.
  Handle<engine::Node> _highlightHolder;
  Handle<Button> _cancelBtn;
  Handle<Image> _highlightIcon;

  void Init(const SkillDefinition& def, int skillId);
  void UpdateTextCost(const SkillDefinition& def);
  // Counts the label down by one charge, as the win turns charges into coins.
  void UpdateTextFxAmountSkillInventory(const SkillDefinition& def);
  // The free charges, or the price when there are none.
  void ShowCharges(const SkillDefinition& def, int charges);
  void HighlightButton() { _highlightHolder->SetActive(true); }
  void HideHighlightButton() { _highlightHolder->SetActive(false); }

  // The label shows charges rather than a price.
  bool IsFree() const { return _isFree; }
  // Raised whenever the label is written, with IsFree.
  Signal<bool> LabelChanged;

 protected:
  void OnFirstFrame() override;

 private:
  void OnPress(const SkillDefinition& def, int skillId);

  PressGuard _lastClick;
  int _amountSkillInventoryForFx = 0;
  bool _isFree = false;
};

}  // namespace Core
