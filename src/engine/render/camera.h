// An orthographic view of the world, centred on its node.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Camera : public Component {
 public:
  // The first camera created. It shows everything that is not under a canvas.
  static Camera& Main();
  // The same, or null while there is none.
  static Camera* FindMain();

  // Half the height of the view, in world units.
  float OrthographicSize() const { return _size; }
  // Canvases on this camera follow at once.
  void SetOrthographicSize(float size);
  Rect WorldView() const;
  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec2 point) const;
  // WorldToScreen as a map.
  Transform Projection() const;

  Color Background{0, 0, 0, 1};

 protected:
  void OnCreate() override;

 private:
  float _size = 5;
};

}  // namespace engine
