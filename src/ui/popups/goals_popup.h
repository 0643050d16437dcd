// The base of the two dialogs that list a level's goals and offer to play it for its entry cost.
#pragma once

#include <vector>

#include "data/definitions/level_definition.h"
#include "engine/canvas/button.h"
#include "ui/popups/info_item_widget.h"
#include "ui/popups/popup.h"
#include "ui/view_type.h"

namespace Core {

class GoalsPopup : public Popup {
 public:
  static constexpr char InfoItemName[] = "InfoItem";

  // Set by the scene.
  Handle<engine::Node> _infoItemHolder;
  Handle<Label> _cost;
  Handle<Button> _closeBtn;
  Handle<Button> _playBtn;

  void OnHideComplete() override;

 protected:
  explicit GoalsPopup(ViewType type) : _type(type) {}

  void OnFirstFrame() override;
  virtual void InitializeItem(InfoItemWidget& item, const GoalDefinition& goal) = 0;

  // Rows that match the goals in number are left as they are.
  void SetupInfoItems(const std::vector<GoalDefinition>& goals);
  void ShowCost(const LevelDefinition& level);

 private:
  void ResetInfoItems();

  ViewType _type;
  std::vector<Handle<InfoItemWidget>> _infoItems;
};

}  // namespace Core
