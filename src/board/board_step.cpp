/*
 * Keeps one shared record for each tween that the step waits for. A completed tween and one found
 * dead by Sweep both end in Finish, which drops the record before it runs the callback, so that
 * callback runs at most once.
 */
#include "board/board_step.h"

#include <algorithm>

#include "engine/scene/routines.h"

namespace Core {

void BoardStep::Run(Hold hold, Routine routine) {
  Routines::StopAllOf(*this);
  _hold = hold;
  Routines::Start(*this, std::move(routine));
}

void BoardStep::Release() {
  _hold = Hold::None;
  Routines::StopAllOf(*this);
}

Tween BoardStep::Count(const Tween& tween, std::function<void()> ended) {
  auto counted = std::make_shared<Counted>(Counted{tween, std::move(ended)});
  _tweens.push_back(counted);
  ++_movingObjCount;
  // The tween holds its record only weakly, so a completion that arrives after the record is gone
  // does nothing.
  tween.OnComplete([self = Handle(this), weak = std::weak_ptr(counted)] {
    if (const auto counted = weak.lock(); counted && self) self->Finish(counted);
  });
  return tween;
}

void BoardStep::Sweep() {
  // Finishing one can count or clear others, so look again after each.
  for (;;) {
    const auto dead = std::find_if(_tweens.begin(), _tweens.end(),
                                   [](const auto& counted) { return !counted->Animation.IsAlive(); });
    if (dead == _tweens.end()) return;
    // Finish erases the list's own pointer, so it gets a copy that outlives the erasure.
    Finish(std::shared_ptr(*dead));
  }
}

void BoardStep::Finish(const std::shared_ptr<Counted>& counted) {
  const auto found = std::find(_tweens.begin(), _tweens.end(), counted);
  if (found == _tweens.end()) return;
  _tweens.erase(found);
  _movingObjCount = std::max(_movingObjCount - 1, 0);
  if (counted->Ended) counted->Ended();
}

void BoardStep::Clear() {
  // The list is emptied before the kills, so a completion reported during them finds no record to
  // finish.
  for (const auto& counted : std::exchange(_tweens, {})) counted->Animation.Kill();
  _movingObjCount = 0;
  _hold = Hold::None;
  Routines::StopAllOf(*this);
}

}  // namespace Core
