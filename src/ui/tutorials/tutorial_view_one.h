// The first tutorial: a swipe sideways, a swipe up or down, and a pause on the goals and moves.
#pragma once

#include "ui/tutorials/tutorial_view.h"

namespace Core {

class TutorialViewOne : public TutorialView {
 protected:
  Routine StartNUX() override;
  void NextNUX() override;
};

}  // namespace Core
