// The base of the dialogs, which bounce in and vanish at once.
#pragma once

#include "ui/view.h"

namespace Core {

class Popup : public View {
 public:
  Tween Anim(float value) override;

 protected:
  // What the show animation scales.
  virtual engine::Node& BouncingNode() const { return Node(); }
};

}  // namespace Core
