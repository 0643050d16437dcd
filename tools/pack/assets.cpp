/*
 * Reads the sprite names from every atlas index once, on construction, and answers later checks
 * from memory, so the atlases must be built first.
 */
#include "pack/assets.h"

#include <algorithm>
#include <filesystem>

#include "engine/store/keyed_save_file.h"

namespace pack {

Assets::Assets(const std::string& atlasFolder, std::vector<std::string> templates)
    : _templates(std::move(templates)) {
  for (const std::filesystem::path& path : std::filesystem::directory_iterator(atlasFolder)) {
    // Passes over the page pictures that lie beside the indexes.
    if (path.extension() != ".json") continue;
    const engine::KeyedSaveFile index(engine::Files::Read(path));
    const engine::PropertyReader sprites = index.Find("sprites").value();
    for (std::size_t i = 0; i < sprites.PropertyCount(); ++i)
      _sprites[path.stem()].insert(sprites.PropertyName(i));
  }
}

void Assets::RequireTemplate(const Place& place, const std::string& name) const {
  if (std::ranges::count(_templates, name) == 0) place.Refuse("there is no template \"{}\"", name);
}

void Assets::RequireSprite(const Place& place, const std::string& atlas, const std::string& name) const {
  if (!HasSprite(atlas, name)) place.Refuse("there is no sprite \"{}\" in the atlas {}", name, atlas);
}

void Assets::RequireWearSprites(const Place& place, const std::string& atlas, const std::string& name,
                                int life) const {
  // With one life either "crate" or "crate-1" will do; with three, "crate-1" to "crate-3" must all
  // exist. A life below 1 asks for nothing.
  if (life == 1 && HasSprite(atlas, name)) return;
  for (int left = 1; left <= life; ++left) RequireSprite(place, atlas, fmt::format("{}-{}", name, left));
}

bool Assets::HasSprite(const std::string& atlas, const std::string& name) const {
  // The first test keeps at() from throwing, so a sprite in an unknown atlas simply counts as
  // missing.
  return _sprites.contains(atlas) && _sprites.at(atlas).contains(name);
}

}  // namespace pack
