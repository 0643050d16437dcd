// An X display of the test's own, with a mouse to move and a screen to look at.
#pragma once

#include "engine/render/bitmap.h"
#include "support/child_process.h"

namespace support {

class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height);

  // The command, made to run on this display and without a sound device.
  std::vector<std::string> Hosting(const std::vector<std::string>& command) const;
  // Runs a tool of the display, such as xprop, and answers its output.
  std::string Run(const std::vector<std::string>& command) const;
  std::string Xdotool(std::vector<std::string> arguments) const;
  // The place of the visible window with that title, once there is one. Throws when none comes.
  engine::PixelRect AwaitWindow(const std::string& title) const;
  // Positions are the display's pixels, from its top left.
  void Drag(engine::Vec2 from, engine::Vec2 to) const;
  void Click(engine::Vec2 at) const { Drag(at, at); }
  engine::Bitmap Capture(const engine::PixelRect& area) const;

 private:
  int _width, _height;
  engine::TempFolder _frameBuffer;
  ChildProcess _server;
  std::string _name;
};

}  // namespace support
