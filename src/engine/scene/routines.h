// The scheduler that resumes started routines.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/task.h"

namespace engine::Routines {

// Runs `routine` up to its first wait, and from then on with the frames while `owner` exists.
void Start(const Object& owner, Routine routine);
// A routine that is stopped while it runs goes on to its next wait and ends there.
void StopAllOf(const Object& owner);

int Count();
// The routines that wait for time to pass, rather than for a condition.
int CountTimed();
// Of those, the ones whose span of time has yet to pass. A routine that waits only for the next frame, as
// a service loop does frame after frame for ever, is among the timed ones but never among these.
int CountWaitingForTime();

// The frame loop's part.
void ResumeDue();
void ResumeYielded();
void StopAll();

}  // namespace engine::Routines
