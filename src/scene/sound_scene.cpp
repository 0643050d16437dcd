#include "scene/sound_scene.h"

#include "audio/sound_manager.h"
#include "audio/sound_palette.h"
#include "core/game_director.h"
#include "engine/platform/folders.h"

namespace scene {

void BuildSound(engine::Node& root, Core::GameDirector& director) {
  engine::Node& node = root.AddChild("Sound");
  // With the palette's own five voices, a played level loses only the fourth or fifth copy of a merge that
  // already sounds in the same frame.
  auto& palette = node.Add<Core::SoundPalette>();
  for (engine::ClipFolder& folder : engine::FindClipFolders(engine::Folders::Resources() + "/Sounds"))
    palette.Categories.push_back({std::move(folder.Name), std::move(folder.Clips)});

  director._soundPalette = palette;
  director._soundManager = node.Add<Core::SoundManager>();
}

}  // namespace scene
