// What the window shows without a graphics card: each frame as a picture shows it, redrawn only where it
// changed.
#include <SDL.h>

#include "engine/canvas/image.h"
#include "stage.h"

namespace engine {
namespace {

// A base class, listed before Stage, so that the driver is chosen before Stage's application opens
// its window.
struct DummyDisplay {
  DummyDisplay() { SDL_setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

class WindowDrawing : DummyDisplay, public Stage {
 protected:
  WindowDrawing() : Stage(true) {}

  // The window's id is not known here, so the low ids are tried in turn until one belongs to a
  // window.
  static SDL_Surface& Surface() {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; !window && id < 100; ++id) window = SDL_GetWindowFromID(id);
    return *SDL_GetWindowSurface(window);
  }
  static Pixel& At(int x, int y) {
    SDL_Surface& surface = Surface();
    // The pitch is in bytes and a pixel takes 4; SDL's rows count from the top, hence the flipped
    // y.
    return static_cast<Pixel*>(surface.pixels)[(Height - 1 - y) * surface.pitch / 4 + x];
  }
  static void FillSurface(Pixel color) {
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) At(x, y) = color;
  }
  // The places at which the window does not show what a picture shows.
  static int CountUnlikeThePicture() {
    const Bitmap picture = TakePicture();
    int count = 0;
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) count += (At(x, y) & 0xFFFFFF) != ColorAt(picture, x, y);
    return count;
  }
  Image& Box(Vec2 corner, Pixel color) {
    // The half pixels in the size make the edges of the box fall inside a pixel.
    Image& image = AddBox(_canvas, corner, {20.5f, 30.5f}).Add<Image>();
    image.IsSolid = true;
    image.Tint = Color::Hex(color);
    return image;
  }
};

TEST_F(WindowDrawing, ShowsThePictureAndRedrawsOnlyWhatChanged) {
  ASSERT_EQ(Surface().w, Width);
  Box({10, 10}, 0xFF0000);
  Image& moving = Box({100, 300}, 0x00FF00);
  _app.ShowFrame();
  EXPECT_EQ(CountUnlikeThePicture(), 0);

  // Paints over the window behind the engine's back: where this color survives the next frame,
  // nothing was drawn.
  FillSurface(0x123456);
  _app.ShowFrame();
  EXPECT_EQ(At(5, 5), 0x123456u) << "nothing moved, so nothing was drawn";
  EXPECT_EQ(At(110, 310), 0x123456u);

  // The box goes from x 100 to 120.5 and y 300 to 330.5 over to x 103.25 to 123.75 and y 260 to
  // 290.5. So (110, 310) is uncovered, (113, 270) is newly covered, and (15, 15) lies in the box
  // that did not move.
  moving.Node().SetLocalPosition(moving.Node().LocalPosition() + Vec2{3.25f, -40});
  _app.ShowFrame();
  EXPECT_EQ(At(110, 310) & 0xFFFFFF, ColorAt(TakePicture(), 110, 310)) << "where it was";
  EXPECT_EQ(At(113, 270) & 0xFFFFFF, 0x00FF00u) << "where it is";
  EXPECT_EQ(At(15, 15), 0x123456u) << "what stood still";
}

}  // namespace
}  // namespace engine
