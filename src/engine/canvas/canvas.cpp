/*
 * Fits a canvas node to its camera's view and finds the camera that shows a given node. Fit()
 * sizes the node in reference units, then scales it until those units span the view.
 */
#include "engine/canvas/canvas.h"

#include <glm/geometric.hpp>

#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"

namespace engine {

Vec2 Canvas::ReferenceResolution() const {
  const Vec2 screen = PerRun<Screen>().Size();
  // A screen of 1600 by 900 and a reference width of 800 give 800 by 450.
  return {ReferenceWidth, ReferenceWidth * screen.y / screen.x};
}

void Canvas::SetCamera(Handle<engine::Camera> camera) {
  _camera = std::move(camera);
  Fit();
}

void Canvas::Fit() {
  if (!_camera) return;
  const Transform parent = Node().Parent() ? Node().Parent()->WorldTransform() : Transform{};
  const Vec2 inherited{glm::length(parent.XAxis), glm::length(parent.YAxis)};
  if (inherited.x == 0 || inherited.y == 0) return;
  const Rect view = _camera->WorldView();
  // Dividing by the parent's scale cancels it: a view 16 wide, a reference of 800 and a parent
  // scaled by 2 give 16 / 800 / 2 = 0.01.
  Node().SetSize(ReferenceResolution()).SetScale(view.Size().x / ReferenceWidth / inherited);
  Node().SetWorldPosition(view.Min + view.Size() * Node().Pivot());
}

Camera& CameraOf(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    const Canvas* canvas = above->Find<Canvas>();
    if (canvas && canvas->Camera()) return *canvas->Camera();
  }
  return Camera::Main();
}

}  // namespace engine
