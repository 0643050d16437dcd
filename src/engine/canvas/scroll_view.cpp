/*
 * Moves the content by changing its offset, one axis at a time, in the viewport's own space. A
 * drag sets the offset from the pointer, a tween sets it through the normalized position, and
 * Coast glides or springs it when neither is at work. The velocity measured during a drag is what
 * Coast starts from after the release.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/platform/clock.h"
#include "engine/render/bounds.h"

namespace engine {
namespace {

// Rates are per second, and lengths the viewport's units.
constexpr float GlideFriction = 2.2f;
constexpr float SpringRate = 16;
// The greater this is, the sooner the measured velocity forgets older movement.
constexpr float VelocityTracking = 25;
// Exponential friction alone would never bring the glide to a full stop.
constexpr float RestingSpeed = 5;
// Also the least hidden length that counts as something to scroll.
constexpr float RestingDistance = 0.1f;
// How much of a pull beyond an end the content follows at first.
constexpr float Give = 0.55f;

// How far the content follows such a pull: ever less, and never by a whole view.
float Stretched(float pull, float view) { return pull * Give * view / (std::abs(pull) * Give + view); }

// The inverse of Stretched. In a view of 100, a pull of 100 stretches by about 35.5, and a stretch
// of 35.5 gives back about 100. The floor of 1 keeps the divisor above zero when the stretch
// reaches the view's size.
float PullFor(float stretch, float view) {
  return stretch * view / (Give * std::max(view - std::abs(stretch), 1.f));
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
  const Rect view = ViewportNode().Box(), content = ContentBounds();
  // Content of 300 in a view of 100 hides 200; with 50 of it past the view's left edge, the
  // position is 0.25.
  const Vec2 hidden = content.Size() - view.Size(), passed = view.Min - content.Min;
  return {hidden.x > RestingDistance ? passed.x / hidden.x : 0,
          hidden.y > RestingDistance ? passed.y / hidden.y : 0};
}

void ScrollView::SetNormalizedX(float x) { SetNormalized(0, x); }

void ScrollView::SetNormalizedY(float y) { SetNormalized(1, y); }

Tween ScrollView::ScrollXTo(float x, float seconds) {
  // Two tweens at once would both write the position.
  _scrolling.Kill();
  _scrolling = Tweens::Number(
      *this, [this] { return NormalizedPosition().x; }, [this](float value) { SetNormalizedX(value); }, x,
      seconds);
  return _scrolling;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!Content) return;
  _scrolling.Kill();
  _isDragged = true;
  _velocity = Vec2{0};
  _pointerAtGrab = PointInViewport(event.Position);
  _offsetAtGrab = _lastOffset = Content->Offset();
  // Content that is caught while it springs back must not jump.
  const Vec2 stretch = Overshoot(), view = ViewportNode().Size();
  // OnDrag stretches every pull, so the grab offset must hold the pull behind the present stretch,
  // not the stretch itself.
  for (const int axis : {0, 1}) _offsetAtGrab[axis] += PullFor(stretch[axis], view[axis]) - stretch[axis];
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_isDragged || !Content) return;
  Vec2 offset = Content->Offset();
  const Vec2 wanted = _offsetAtGrab + PointInViewport(event.Position) - _pointerAtGrab;
  // Overshoot expects a shift from where the content is now, hence the difference. Taking the pull
  // off puts the content at its end, and the stretched pull is then added.
  const Vec2 pull = Overshoot(wanted - offset), view = ViewportNode().Size();
  for (const int axis : {0, 1}) {
    if (Scrolls(axis) && view[axis] > 0)
      offset[axis] = wanted[axis] - pull[axis] + Stretched(pull[axis], view[axis]);
  }
  Content->SetOffset(offset);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  _isDragged = false;
  // Content beyond an end still springs back, as the spring needs no starting velocity.
  if (!HasInertia) _velocity = Vec2{0};
}

void ScrollView::OnLateFrame() {
  const float seconds = Clock::DeltaTime();
  // A frame without duration would divide by zero below.
  if (!Content || seconds <= 0) return;
  if (_isDragged) {
    const Vec2 velocity = (Content->Offset() - _lastOffset) / seconds;
    // The weight of the old velocity depends on the frame's length, which keeps the smoothing
    // alike at different frame rates: after 0.04 seconds, exp(-1) or about 37% of it remains.
    _velocity = glm::mix(velocity, _velocity, std::exp(-VelocityTracking * seconds));
    _lastOffset = Content->Offset();
  } else if (!_scrolling.IsPlaying()) {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  const Vec2 overshoot = Overshoot();
  Vec2 offset = Content->Offset();
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    float& velocity = _velocity[axis];
    if (const float beyond = overshoot[axis]; std::abs(beyond) > RestingDistance) {
      // A critically damped spring, solved exactly so that a long frame cannot upset it.
      const float decay = std::exp(-SpringRate * seconds), push = (velocity + SpringRate * beyond) * seconds;
      // From rest at 10 beyond the end, a frame of 1/16 second gives a push of 10 and leaves 20 *
      // 0.368, or about 7.4.
      const float remaining = (beyond + push) * decay;
      // A change of sign means that the content passed its end within this frame. It is then put
      // exactly on the end and stopped.
      const bool hasArrived = remaining * beyond < 0 || std::abs(remaining) <= RestingDistance;
      offset[axis] += (hasArrived ? 0 : remaining) - beyond;
      velocity = hasArrived ? 0 : (velocity - SpringRate * push) * decay;
    } else if (std::abs(velocity) > RestingSpeed) {
      velocity *= std::exp(-GlideFriction * seconds);
      offset[axis] += velocity * seconds;
    } else {
      velocity = 0;
    }
  }
  Content->SetOffset(offset);
}

// Measured against the viewport and not the content, which moves during the drag and would shift
// the measure with it.
Vec2 ScrollView::PointInViewport(Vec2 pixel) const {
  return ViewportNode().WorldTransform().Unapply(CameraOf(Node()).ScreenToWorld(pixel));
}

// Content must be set before this is called.
Rect ScrollView::ContentBounds() const {
  const Rect bounds = BoundsOf(Content->Box(), Content->LocalTransform());
  // Content that is smaller than the view counts as filling it, and rests where its pivot says.
  const Vec2 lack = glm::max(ViewportNode().Size() - bounds.Size(), Vec2{0});
  // Content of 60 in a view of 100 lacks 40; with a pivot of 0.5 it gains 20 on both sides.
  return {bounds.Min - lack * Content->Pivot(), bounds.Max + lack * (1.f - Content->Pivot())};
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
  const Rect view = ViewportNode().Box(), content = ContentBounds();
  // The bounds are at least as large as the view, so at most one term per axis counts: positive
  // for a gap at the left or bottom, negative at the right or top.
  return glm::max(content.Min + shift - view.Min, Vec2{0}) +
         glm::min(content.Max + shift - view.Max, Vec2{0});
}

void ScrollView::SetNormalized(int axis, float position) {
  const Rect view = ViewportNode().Box(), content = ContentBounds();
  Vec2 offset = Content->Offset();
  // Solves NormalizedPosition for the offset: with 200 hidden, the view starting at 0 and a
  // position of 0.25, the content's near edge goes to -50.
  offset[axis] += view.Min[axis] - position * (content.Size() - view.Size())[axis] - content.Min[axis];
  Content->SetOffset(offset);
  _velocity[axis] = 0;
}

}  // namespace engine
