#include "scene/game_options.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace scene {
namespace {

constexpr int SmallestSide = 120;
constexpr int LargestSide = 4096;

void ParseSize(const std::string& text, engine::AppSettings& settings) {
  std::istringstream stream(text);
  int width = 0, height = 0;
  char separator = 0;
  stream >> width >> separator >> height;
  if (!stream || !stream.eof() || separator != 'x' || width < SmallestSide || height > LargestSide ||
      width >= height) {
    throw CLI::ValidationError("--size", "expected a portrait size such as 540x960, not '" + text + "'");
  }
  settings.Width = width;
  settings.Height = height;
}

std::string CheckWebAddress(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http or https address";
}

}  // namespace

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
