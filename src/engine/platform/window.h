// The window: it shows the screen, scaled and letterboxed, and reports what the player does to Input.
#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace engine {

class Window {
 public:
  // Opens at the Screen's size, or smaller on a small desktop, and tells the Screen its dpi. Throws when
  // there is no display.
  explicit Window(const std::string& title);
  ~Window();

  // What the desktop shows for the window, in its title bar and among the running programs.
  void SetIcon(const Bitmap& picture);

  void PollEvents();
  // It was closed, or the process was asked to end.
  bool WantsToClose() const;
  // Minimised, or the application is in the background.
  bool IsHidden() const;

  // The part of the window's pixels in which the screen is shown.
  PixelRect View() const;
  void Show(DrawList quads);

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace engine
