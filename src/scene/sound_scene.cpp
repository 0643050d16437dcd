#include "scene/sound_scene.h"

#include "audio/sound_manager.h"
#include "audio/sound_palette.h"
#include "core/game_director.h"
#include "engine/platform/folders.h"

namespace scene {

void BuildSound(engine::Node& root, Core::GameDirector& director) {
  // The music, a swipe with a chain of merges and a shower of coins, with room for the voices that fade out.
  constexpr int Channels = 24;

  engine::Node& node = root.AddChild("Sound");
  auto& palette = node.Add<Core::SoundPalette>();
  palette.MaxChannels = Channels;
  for (engine::ClipFolder& folder : engine::FindClipFolders(engine::Folders::Resources() + "/Sounds"))
    palette.Categories.push_back({std::move(folder.Name), std::move(folder.Clips)});

  director._soundPalette = palette;
  director._soundManager = node.Add<Core::SoundManager>();
}

}  // namespace scene
