// Moves a content node behind a viewport by dragging, with inertia and elastic ends.
#pragma once

#include "engine/canvas/pointer.h"

namespace engine {

// It is its own hit area. Clipping is the job of a Mask on the viewport.
class ScrollView : public HitArea, public DragHandler {
 public:
  Handle<engine::Node> Content;
  // The parent of the content; the scroll view's own node when empty.
  Handle<engine::Node> Viewport;
  bool Horizontal = true;
  bool Vertical = true;
  bool HasInertia = true;

  // 0 shows the content's left (bottom) end and 1 its right (top) end; beyond them while over-scrolled.
  Vec2 NormalizedPosition() const;
  // Setting a position stops the glide on that axis.
  void SetNormalizedX(float x);
  void SetNormalizedY(float y);
  // A drag that begins kills this tween.
  Tween ScrollXTo(float x, float seconds);
  engine::Node& ViewportNode() const { return Viewport ? *Viewport : Node(); }

  // A drag goes on from where the pointer is at OnBeginDrag, so one can be handed over half way.
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnLateFrame() override;
  void OnDisable() override { _velocity = Vec2{0}; }

 private:
  bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
  Vec2 PointInViewport(Vec2 pixel) const;
  Rect ContentBounds() const;
  // How far the content would lie beyond its ends, were it moved by `shift`.
  Vec2 Overshoot(Vec2 shift = Vec2{0}) const;
  void SetNormalized(int axis, float position);
  void Coast(float seconds);

  bool _isDragged = false;
  Vec2 _pointerAtGrab{0};
  Vec2 _offsetAtGrab{0};
  Vec2 _lastOffset{0};
  Vec2 _velocity{0};
  Tween _scrolling;
};

}  // namespace engine
