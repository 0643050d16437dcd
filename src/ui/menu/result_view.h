// A page for the tallies of a level. No flow opens or fills it yet.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "ui/view.h"

namespace Core {

class ResultView : public View {
 public:
  // Set by the scene.
  Handle<Button> _close;
  Handle<Label> _moved;
  Handle<Label> _undo;
  Handle<Label> _plus;
  Handle<Label> _shuffle;
  Handle<Label> _swap;

  void Render() override {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Core
