/*
 * Takes the folders from the command line, runs the pack and reports the outcome as an exit code:
 * 0 when all is written, 1 with the message on the error stream when something threw.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/platform/folders.h"
#include "pack/packer.h"
#include "scene/board/board_scene.h"

int main(int argc, char** argv) {
  pack::Job job;
  CLI::App parser("Checks the game's content and packs it into the files that the game reads.", "pack");
  parser.add_option("content", job.ContentFolder, "The folder of the sources")->required();
  parser.add_option("shipped", job.ShippedFolder, "The game's data folder, with its atlases built")
      ->required();
  parser.add_option("server", job.ServerFolder, "The folder to serve as the data server")->required();
  parser.add_option("--address", job.ServerAddress,
                    "Where that folder is served; without it the game stays offline");
  // Returns from main by itself after a faulty command line or a request for help.
  CLI11_PARSE(parser, argc, argv);

  try {
    // Set first, because the next line asks Folders where the atlases are.
    engine::Folders::SetData(job.ShippedFolder);
    pack::Pack(job, pack::Assets(engine::Folders::Resources() + "/Atlases", scene::RegisterBoardTemplates()));
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
