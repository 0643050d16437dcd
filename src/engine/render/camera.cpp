/*
 * Maps between world units and screen pixels, with the node at the middle of the screen and the
 * view's height set by _size. The projection is worked out anew on each call, so it follows the
 * node and the Screen.
 */
#include "engine/render/camera.h"

#include "engine/canvas/canvas.h"
#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct MainCamera {
  Handle<Camera> Current;
};

}  // namespace

Camera& Camera::Main() { return Require(FindMain(), "the main camera"); }

Camera* Camera::FindMain() { return PerRun<MainCamera>().Current.Get(); }

void Camera::OnCreate() {
  // A later camera becomes the main one only if the handle yields none when it is created.
  if (!FindMain()) PerRun<MainCamera>().Current = this;
}

void Camera::SetOrthographicSize(float size) {
  _size = size;
  for (Canvas* canvas : Scene::Root().FindAllBelow<Canvas>()) {
    if (canvas->Camera().Get() == this) canvas->Fit();
  }
}

Rect Camera::WorldView() const {
  const Vec2 screen = PerRun<Screen>().Size();
  // The width follows the screen's shape: size 5 on 1600 by 800 pixels gives a half of 10 by 5.
  const Vec2 center = Node().WorldPosition(), half{_size * screen.x / screen.y, _size};
  return {center - half, center + half};
}

Transform Camera::Projection() const {
  const Vec2 screen = PerRun<Screen>().Size();
  const float scale = screen.y / (2 * _size);
  return {{scale, 0}, {0, scale}, screen / 2.f - Node().WorldPosition() * scale};
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const { return Projection().Unapply(pixel); }

Vec2 Camera::WorldToScreen(Vec2 point) const { return Projection().Apply(point); }

}  // namespace engine
