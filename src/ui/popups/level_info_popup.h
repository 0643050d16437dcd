// The dialog before a level: its number, goals and entry cost, and the next extra reward to look forward to.
#pragma once

#include "ui/popups/goals_popup.h"

namespace Core {

class LevelInfoPopup : public GoalsPopup {
 public:
  LevelInfoPopup() : GoalsPopup(ViewType::PopupLevelInfo) {}

  // Set by the scene.
  Handle<Label> _title;
  Handle<Label> _extraRewardDescription;
  Handle<engine::Node> _extraRewardHolder;

  void Render() override;
  Tween Anim(float value) override;
  void OnHideComplete() override;

 protected:
  void OnFirstFrame() override;
  void InitializeItem(InfoItemWidget& item, const GoalDefinition& goal) override;

 private:
  void ShowExtraRewardInfo();
};

}  // namespace Core
