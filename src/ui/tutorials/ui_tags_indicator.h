// Marks an element of the interface that the tutorials hide and reveal.
#pragma once

#include "ui/tutorials/tutorial_manager.h"
#include "ui/view_type.h"

namespace Core {

class UITagsIndicator : public Component {
 public:
  // Set by the scene.
  UITag _hideTag = UITag::NUX_1;
  UITag _showTag = UITag::NUX_1;

 protected:
  void OnFirstFrame() override {
    TutorialManager::AddHideTag(_hideTag, Node());
    TutorialManager::AddShowTag(_showTag, Node());
  }
};

}  // namespace Core
