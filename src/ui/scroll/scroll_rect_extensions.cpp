/*
 * Turns an item's place in the content into a normalized scroll position and moves the view there
 * over time. CenterOnItem starts a routine for each scrolling axis, a tween sideways and a frame
 * loop vertically, and both take their goal from CalculateNormalizedPosition. The routines hold
 * their handles by value, since they go on after the starting call has returned.
 */
#include "ui/scroll/scroll_rect_extensions.h"

#include <algorithm>

#include "engine/platform/clock.h"

namespace Core::ScrollRectExtensions {
namespace {

float Along(Vec2 vector, bool horizontal) { return horizontal ? vector.x : vector.y; }

void SetPosition(ScrollView& scroll, bool horizontal, float position) {
  if (horizontal)
    scroll.SetNormalizedX(position);
  else
    scroll.SetNormalizedY(position);
}

}  // namespace

void CenterOnItem(const Handle<ScrollView>& scroll, const Handle<Node>& item, float time,
                  const Arrival& callback) {
  if (!scroll || !scroll->Node().IsActiveInScene() || !item) return;
  if (scroll->Horizontal) scroll->StartRoutine(TweenNormalizedPosition(scroll, item, time, callback));
  if (scroll->Vertical) scroll->StartRoutine(LerpNormalizedPosition(scroll, item, time, false, callback));
}

float CalculateNormalizedPosition(const ScrollView& scroll, const Node* item, bool horizontal) {
  const float half = Along(scroll.Node().Size(), horizontal) / 2;
  const Rect content = scroll.Content->Box();
  // The view's middle can come no nearer to an end of the content than half a view. For content
  // from 0 to 1000 and a view of 200, the span is 100 to 900: an item at 500 gives 400 / 800 =
  // 0.5, and one at 50 is clamped to 0.
  const float low = Along(content.Min, horizontal) + half;
  const float high = Along(content.Max, horizontal) - half;
  // Content exactly as long as the view leaves no span, and the division below would be by zero.
  if (low == high) return 0;
  const float place = item ? Along(item->LocalPosition(), horizontal) : 0;
  return std::clamp((place - low) / (high - low), 0.f, 1.f);
}

Routine LerpNormalizedPosition(Handle<ScrollView> scroll, Handle<Node> item, float time, bool horizontal,
                               Arrival callback) {
  for (float remaining = time; remaining > 0;) {
    const float current = Along(scroll->NormalizedPosition(), horizontal);
    const float target = CalculateNormalizedPosition(*scroll, item.Get(), horizontal);
    // Each frame covers its share of the time left: with 0.2 seconds remaining, a frame of 0.05
    // covers a quarter of the distance. The cap at 1 keeps a long frame from overshooting.
    SetPosition(*scroll, horizontal,
                current + (target - current) * std::min(Clock::DeltaTime() / remaining, 1.f));
    remaining -= Clock::DeltaTime();
    co_await NextFrame();
  }
  // Lands exactly on the target, also for a time of 0, when the loop never runs.
  SetPosition(*scroll, horizontal, CalculateNormalizedPosition(*scroll, item.Get(), horizontal));
  if (callback && item) callback(*item);
}

Routine TweenNormalizedPosition(Handle<ScrollView> scroll, Handle<Node> item, float time, Arrival callback) {
  co_await NextFrame();
  scroll->ScrollXTo(CalculateNormalizedPosition(*scroll, item.Get(), true), time)
      .Ease(Easing::OutFlash)
      .OnComplete([scroll, item, callback] {
        // Checked again on arrival, because the item may be gone or the view switched off by then.
        if (callback && item && scroll->Node().IsActiveInScene()) callback(*item);
      });
}

}  // namespace Core::ScrollRectExtensions
