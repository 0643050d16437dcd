/*
 * Runs an Xvfb server as a child process and drives it from outside: other programs are started
 * with its display name in their environment, xdotool finds windows and moves the mouse, and
 * pictures are read straight from the server's frame buffer file. The constructor returns only
 * once the display's number is known, since every hosted command needs it.
 */
#include "support/virtual_display.h"

#include <fmt/core.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "support/waiting.h"

namespace support {

// Members are built in the order of their declaration, so the frame buffer's folder exists before
// the server is given its path, and is destroyed only after the server object.
VirtualDisplay::VirtualDisplay(int width, int height)
    : _width(width),
      _height(height),
      _server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", width, height), "-fbdir",
               _frameBuffer.Path(), "-nolisten", "tcp", "-nocursor", "-noreset"}) {
  // The server picks a free display, and writes its number when it is ready.
  Eventually([this] { return _server.Output().ends_with('\n') || _server.ExitCode(); });
  // The wait also ends when the server exits or time runs out; empty output then means that no
  // display was opened.
  if (_server.Output().empty()) throw std::runtime_error("Xvfb did not start: " + _server.Errors());
  // stoi stops at the newline, so an output of "7\n" gives ":7".
  _name = fmt::format(":{}", std::stoi(_server.Output()));
}

std::vector<std::string> VirtualDisplay::Hosting(const std::vector<std::string>& command) const {
  // The graphics drivers never free what they allocate, which is no business of our leak check.
  std::vector<std::string> hosted{"env", "DISPLAY=" + _name, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                  "ASAN_OPTIONS=detect_leaks=0"};
  hosted.insert(hosted.end(), command.begin(), command.end());
  return hosted;
}

std::string VirtualDisplay::Run(const std::vector<std::string>& command) const {
  ChildProcess tool(Hosting(command));
  tool.Wait();
  return tool.Output();
}

std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  return Run(arguments);
}

engine::PixelRect VirtualDisplay::AwaitWindow(const std::string& title) const {
  engine::PixelRect area;
  const bool found = Eventually([&] {
    const std::string answer =
        Xdotool({"search", "--onlyvisible", "--name", title, "getwindowgeometry", "--shell"});
    // The window's own number is skipped and not counted, so four matches mean a complete
    // geometry. An empty answer matches nothing and the search is repeated.
    return std::sscanf(answer.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &area.X, &area.Y,
                       &area.Width, &area.Height) == 4;
  });
  if (!found) throw std::runtime_error("no window is called " + title);
  return area;
}

void VirtualDisplay::Drag(engine::Vec2 from, engine::Vec2 to) const {
  const auto text = [](float coordinate) { return std::to_string(static_cast<int>(coordinate)); };
  // One xdotool call carries the whole gesture, so its steps run in this order. Equal positions
  // make it a plain click.
  Xdotool({"mousemove", text(from.x), text(from.y), "mousedown", "1", "mousemove", text(to.x), text(to.y),
           "mouseup", "1"});
}

engine::Bitmap VirtualDisplay::Capture(const engine::PixelRect& area) const {
  // The server keeps the screen's pixels at the end of this file.
  std::ifstream file(_frameBuffer / "Xvfb_screen0", std::ios::binary);
  engine::Bitmap picture(area.Width, area.Height);
  for (int y = 0; y < area.Height; ++y) {
    // Counting back from the end avoids having to know the size of the header before the pixels.
    // On an 800x600 screen, the first row of an area at X 10, Y 20 starts (600 - 20) * 800 - 10 =
    // 463990 pixels before the end.
    const std::streamoff pixelsToEnd = (_height - area.Y - y) * _width - area.X;
    file.seekg(-pixelsToEnd * std::streamoff{sizeof(engine::Pixel)}, std::ios::end);
    file.read(reinterpret_cast<char*>(picture.Row(y)), picture.Pitch());
  }
  // A failed open, seek or read leaves the stream failed, so one check after the loop covers every
  // row.
  if (!file) throw std::runtime_error("cannot read the virtual screen");
  return picture;
}

}  // namespace support
