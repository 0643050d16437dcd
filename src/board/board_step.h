// Keeps account of what the board's current step still waits for, so that the step ends exactly once.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/prelude.h"
#include "engine/anim/tween.h"
#include "engine/scene/task.h"

namespace Core {

// A step is a swipe, a skill, an undo or a shuffle. It is under way while one of its tweens runs or its
// routine holds it. Only the step's own tweens and routine can change that: a report from elsewhere counts
// for nothing.
class BoardStep : public Object {
 public:
  enum class Hold {
    None,
    // A skill waits for a choice or a confirmation, and can still be cancelled.
    ForPlayer,
    // The outcome is settled and is being shown.
    ForAnimation
  };

  bool IsUnderWay() const { return _hold != Hold::None || _movingObjCount > 0; }
  bool IsAwaitingPlayer() const { return _hold == Hold::ForPlayer; }
  void SetHold(Hold hold) { _hold = hold; }

  // Starts the step's routine, which must lift the hold when it is through: the board's ReleaseStep does,
  // and ends the step once its tweens are over too. A step has one routine: whatever an earlier one left
  // running is stopped first.
  void Run(Hold hold, Routine routine);
  // Lifts the hold, and with it ends the routine: one that is running goes on to its next wait and ends
  // there. So a skill that is cancelled and cast again in one frame plays out once: the old routine is gone
  // before the new cast sets the flags that it waited on.
  void Release();
  // The step waits for `tween`, whose completion callback it takes over. `ended` runs once it no longer
  // waits: when the tween completes, or in the next Sweep after it was killed or died with its target.
  Tween Count(const Tween& tween, std::function<void()> ended);
  // Lets go of the tweens that ended without completing. The board calls it every frame.
  void Sweep();
  // Stops whatever is left, without ending anything, so that nothing of this step can reach into the next.
  void Clear();

 private:
  struct Counted {
    engine::Tween Animation;
    std::function<void()> Ended;
  };

  void Finish(const std::shared_ptr<Counted>& counted);

  Hold _hold = Hold::None;
  int _movingObjCount = 0;
  std::vector<std::shared_ptr<Counted>> _tweens;
};

}  // namespace Core
