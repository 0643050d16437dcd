/*
 * Lets other code read a single level from text with the project's own catalogue, and write levels
 * as a file that the game can load.
 */
#include "pack/project_content.h"

#include "data/storage/data_files.h"
#include "pack/packer.h"

namespace pack {

std::string ProjectContentFolder() { return CONTENT_DIR; }

Core::LevelDefinition ParseLevel(std::string_view text) {
  // Loaded at the first call and kept for later ones. No assets are given, so sprites and
  // templates go unchecked.
  static const Catalogue catalogue = Catalogue::Load(ProjectContentFolder());
  std::vector<LevelSource> levels = ReadLevels(text, "level", catalogue);
  if (levels.size() != 1) Place{"level"}.Refuse("the text holds {} levels", levels.size());
  return std::move(levels.front().Level);
}

void WriteLevelFile(const std::string& folder, const std::map<int, Core::LevelDefinition>& levels) {
  engine::Files::Write(folder + "/" + Core::DataFiles::Game().Levels.Path, EncodeLevels(levels));
}

}  // namespace pack
