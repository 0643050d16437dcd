// The root of a user interface: fits its node's box to a camera's view, in units of a reference width.
#pragma once

#include "engine/render/camera.h"

namespace engine {

// The canvas sets its node's world position, scale and size, whatever its parent: at creation, when its
// camera changes, and in every frame. A canvas without a camera leaves its node alone and only gives what
// is under it a sorting order of its own.
class Canvas : public Component {
 public:
  // What is not on a canvas is drawn as if it were this far away.
  static constexpr float DefaultPlaneDistance = 10;

  explicit Canvas(int sortingOrder = 0, Handle<engine::Camera> camera = {})
      : Component(ShapesPlacement), SortingOrder(sortingOrder), _camera(std::move(camera)) {}

  int SortingOrder;
  // Of two canvases with the same order, the nearer is drawn on top.
  float PlaneDistance = DefaultPlaneDistance;
  float ReferenceWidth = 800;

  // The reference width, and the height that the screen's shape gives it.
  Vec2 ReferenceResolution() const;
  Handle<engine::Camera> Camera() const { return _camera; }
  void SetCamera(Handle<engine::Camera> camera);
  void Fit();

 protected:
  void OnCreate() override { Fit(); }
  void OnLateFrame() override { Fit(); }

 private:
  Handle<engine::Camera> _camera;
};

// The camera that shows the node: that of the nearest canvas above that has one, or the main camera.
Camera& CameraOf(const Node& node);

}  // namespace engine
