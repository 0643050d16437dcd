// The dialog after giving a level up: which goals were met, and what another attempt costs.
#pragma once

#include "ui/popups/goals_popup.h"

namespace Core {

class LoseInfoPopup : public GoalsPopup {
 public:
  LoseInfoPopup() : GoalsPopup(ViewType::PopupLoseInfo) {}

  // Set by the scene.
  Handle<engine::Node> _body;

  void Render() override;

 protected:
  engine::Node& BouncingNode() const override { return *_body; }
  void InitializeItem(InfoItemWidget& item, const GoalDefinition& goal) override;
};

}  // namespace Core
