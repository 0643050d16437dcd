// One run of a program on the engine: its window, its frame loop and the life of its per-run state.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct Sprite;

struct AppSettings {
  std::string Title;
  int Width = 540;
  int Height = 960;
  // Without a window there is no sound device either, and frames are drawn only for pictures.
  bool HasWindow = false;
  // From entropy when absent.
  std::optional<std::uint64_t> Seed = 1;
  std::string WritableFolder;
  // Beside the program when empty.
  std::string DataFolder;
};

class Application {
 public:
  static constexpr double FixedStep = 1.0 / 60;

  // Only one can exist at a time. Throws when the window cannot be opened.
  explicit Application(const AppSettings& settings = {});
  // Closing counts as a pause. Then the scene is destroyed, then all per-run state.
  ~Application();

  // Runs frames in real time until Quit or until the window is closed, and answers the exit code.
  int Run();
  // Runs frames on the fixed step, without waiting or drawing.
  void Step(int frames = 1);
  void StepSeconds(double seconds);
  // Shows the sprite as the window's icon, if there is a window.
  void SetIcon(const Sprite& sprite);
  // Draws the scene as it stands into the window, if there is one.
  void ShowFrame();
  // Draws the scene as it stands into a PNG file. Throws when that fails.
  void SavePicture(const std::string& path);

  void SetPaused(bool paused);
  bool IsPaused() const;
  // No timed routine, finite tween, background work or queued input is under way.
  bool IsAtRest() const;

  static void Quit(int exitCode = 0);
  // The program cannot go on: logs `message` as an error and quits with code 1.
  static void Fail(const std::string& message);
  // Set once Quit or Fail has been called.
  static std::optional<int> ExitCode();

 private:
  void FollowWindow();
  void RunFrame(double elapsed);

  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace engine
