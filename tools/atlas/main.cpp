// Turns one folder of SVG drawings into the pages and the index of an atlas.

#include <exception>
#include <iostream>

#include "atlas/atlas_builder.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: atlas ART_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n";
    return 2;
  }
  try {
    atlas::BuildAtlas(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::cerr << "atlas: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
