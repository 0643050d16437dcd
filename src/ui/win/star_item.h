// One star of the win screen: a grey socket into which the yellow star falls.
#pragma once

#include "core/pooling/object_to_pool.h"
#include "engine/canvas/image.h"

namespace Core {

class StarItem : public UIObjectToPool {
 public:
  // Set by the scene.
  Handle<engine::Node> _greyIcon;
  Handle<Image> _yelloIcon;
  Handle<engine::Node> _glowIcon;

  // Both take their starting pose at once, even when their tween waits in a sequence.
  Tween AnimShowGrey();
  Tween ScaleDownAnim();
  void HideAllIcon();
  void ShowAllIcon();

 protected:
  void OnFirstFrame() override;
};

}  // namespace Core
