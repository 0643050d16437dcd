/*
 * Parses the command line, locks the data folder, then creates the application, builds the game in
 * it and runs it, turning a standard exception into a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/platform/folder_lock.h"
#include "engine/platform/folders.h"
#include "engine/render/atlas.h"
#include "scene/game_scene.h"

int main(int argc, char** argv) {
  scene::GameOptions options;
  options.App.HasWindow = true;
  options.App.Seed.reset();

  CLI::App parser("Slide and merge the pebbles of a tide pool.", "pebbledrift");
  parser.set_version_flag("--version", "Pebbledrift " PEBBLEDRIFT_VERSION);
  scene::DeclareOptions(parser, options);
  CLI11_PARSE(parser, argc, argv);

  try {
    if (options.App.WritableFolder.empty())
      options.App.WritableFolder = engine::Folders::UserDataFolder("pebbledrift");
    // Declared before the application, so that it is destroyed after it and the lock outlives the
    // application's shutdown.
    const engine::FolderLock lock(options.App.WritableFolder);
    engine::Application application(options.App);
    application.SetIcon(engine::Atlas::Load("BoardObjects").Get("app-icon"));
    scene::BuildGame(options);
    return application.Run();
  } catch (const std::exception& failure) {
    std::cerr << "pebbledrift: " << failure.what() << '\n';
    return 1;
  }
}
