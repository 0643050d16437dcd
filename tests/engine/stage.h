// A small screen with a camera and a canvas on which one unit is one pixel, counted from the bottom left.
#pragma once

#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/draw_scene.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"

namespace engine {

class Stage : public testing::Test {
 protected:
  static constexpr int Width = 200, Height = 400;

  explicit Stage(bool hasWindow = false) : _app({.Width = Width, .Height = Height, .HasWindow = hasWindow}) {
    _camera.SetOrthographicSize(2);
  }

  Node& AddCanvas(int sortingOrder) {
    Node& node = Scene::Root().AddChild("Canvas");
    Canvas& canvas = node.Add<Canvas>(sortingOrder, _camera);
    // The reference width equals the width in pixels, which makes a canvas unit one pixel. It has
    // to be set before Fit uses it.
    canvas.ReferenceWidth = Width;
    canvas.Fit();
    return node;
  }

  // The node is placed by its middle: a corner of {10, 10} and a size of {20, 30} put it at {20,
  // 25}.
  static Node& AddBox(Node& parent, Vec2 corner, Vec2 size) {
    return parent.AddChild("Box").At(Anchor::BottomLeft, corner + size / 2.f).SetSize(size);
  }

  // As 0xRRGGBB.
  static Pixel ColorAt(const Bitmap& picture, int x, int y) {
    // Rows of the bitmap count from the top, so y = 0 is row 399.
    return picture.Row(Height - 1 - y)[x] & 0xFFFFFF;
  }
  // Takes a new picture on each call; to compare many pixels, take one and pass it in.
  static Pixel ColorAt(int x, int y) { return ColorAt(TakePicture(), x, y); }

  void Press(Vec2 at) { Report(Input::Press, at); }
  void Move(Vec2 to) { Report(Input::Move, to); }
  void Release(Vec2 at) { Report(Input::Release, at); }
  void Tap(Vec2 at) {
    // Queued without a step, so press and release wait in the queue together until Release steps
    // the application.
    Input::Press(PointerDevice::Finger, at);
    Release(at);
  }

  // The order matters: the scene needs the application, and AddCanvas needs _camera.
  Application _app;
  Camera& _camera = Scene::Root().AddChild("Camera").Add<Camera>();
  Node& _canvas = AddCanvas(0);

 private:
  void Report(void (*report)(PointerDevice, Vec2), Vec2 position) {
    report(PointerDevice::Finger, position);
    while (Input::HasQueuedEvents()) _app.Step();
  }
};

}  // namespace engine
