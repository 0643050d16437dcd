#include "scene/game_options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <sstream>

#include "engine/net/web_address.h"

namespace scene {
namespace {

void ParseSize(const std::string& text, engine::AppSettings& settings) {
  std::istringstream stream(text);
  int width = 0, height = 0;
  char separator = 0;
  stream >> width >> separator >> height;
  if (!stream || !stream.eof() || separator != 'x' || !ScreenRange::Accepts(width, height)) {
    throw CLI::ValidationError(
        "--size", "expected " + ScreenRange::Description() + ", such as 540x960, not '" + text + "'");
  }
  settings.Width = width;
  settings.Height = height;
}

// Read as the services will read it, so that an address that is accepted is one that they can use. The
// address itself is left out of the line, since it may hold a line break.
std::string CheckWebAddress(const std::string& url) {
  return engine::IsWebAddress(url) ? "" : "expected an http or https address such as http://127.0.0.1:8080/";
}

}  // namespace

bool ScreenRange::Accepts(int width, int height) {
  // In 64 bits, so that no product of two sides can overflow.
  const auto w = static_cast<std::int64_t>(width), h = static_cast<std::int64_t>(height);
  return width >= SmallestWidth && width <= LargestWidth && w * NarrowestHeight >= h * NarrowestWidth &&
         w * SquattestHeight <= h * SquattestWidth;
}

std::string ScreenRange::Description() {
  return fmt::format("a portrait screen from {}:{} to {}:{}, {} to {} pixels wide", NarrowestWidth,
                     NarrowestHeight, SquattestWidth, SquattestHeight, SmallestWidth, LargestWidth);
}

void DeclareOptions(CLI::App& parser, GameOptions& options) {
  parser.add_option("--data-dir", options.App.WritableFolder, "Where the player's data is kept")
      ->type_name("DIR");
  parser
      .add_option_function<std::string>(
          "--size", [&options](const std::string& text) { ParseSize(text, options.App); },
          "The screen's size in pixels (540x960)")
      ->type_name("WxH");
  parser.add_option("--analytics-url", options.AnalyticsUrl, "Where analytics events are posted")
      ->type_name("URL")
      ->check(CheckWebAddress);
  parser.add_option("--config-url", options.ConfigUrl, "Where remote values are fetched")
      ->type_name("URL")
      ->check(CheckWebAddress);
  parser.add_option("--log-viewer", options.LogViewer, "Stream the log to a viewer on this host")
      ->type_name("HOST");
  parser.failure_message([](const CLI::App* app, const CLI::Error& error) {
    return app->get_name() + ": " + error.what() + "\n";
  });
}

}  // namespace scene
