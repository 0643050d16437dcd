/*
 * Turns an atlas's JSON index into sprites that point at their page and cutout, without opening
 * the pictures. Load keeps one Atlas per name for the run. The constructor reads the pages first,
 * because each sprite registers its rectangle in a page that must already exist.
 */
#include "engine/render/atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/folders.h"
#include "engine/render/atlas_page.h"
#include "engine/scene/per_run.h"

namespace engine {
namespace {

struct LoadedAtlases {
  std::map<std::string, Atlas, std::less<>> ByName;
};

// Gives equal rectangles one cutout, which keeps the lowest density asked for: 200 pixels shown
// 100 units wide and again 50 wide give 2 and 4, and 2 stays. The result is an index because a
// growing vector would invalidate a pointer.
int AddCutout(AtlasPage& page, const PixelRect& area, float pixelsPerUnit) {
  auto cutout = std::ranges::find(page.Cutouts, area, &AtlasPage::Cutout::Area);
  if (cutout == page.Cutouts.end()) cutout = page.Cutouts.insert(cutout, {area, pixelsPerUnit});
  cutout->PixelsPerUnit = std::min(cutout->PixelsPerUnit, pixelsPerUnit);
  return static_cast<int>(cutout - page.Cutouts.begin());
}

Sprite ReadSprite(const std::string& name, const nlohmann::json& entry, AtlasPage& page) {
  const auto [x, y, width, height] = entry.at("rect").get<std::array<int, 4>>();
  const auto [left, top, right, bottom] = entry.value("border", std::array<float, 4>{});
  const Vec2 size{entry.at("size").at(0).get<float>(), entry.at("size").at(1).get<float>()};
  // Has to come before the division by the width below.
  if (size.x <= 0 || size.y <= 0) throw std::runtime_error(fmt::format("\"{}\" has no size", name));
  return {name,  size,   left,  top,
          right, bottom, &page, AddCutout(page, {x, y, width, height}, width / size.x)};
}

}  // namespace

Atlas::Atlas(std::string_view name) : _name(name) {
  const std::string folder = Folders::Resources() + "/Atlases/";
  const std::string path = folder + _name + ".json";
  std::ifstream file(path);
  if (!file) throw std::runtime_error(fmt::format("cannot open the atlas {}", path));
  try {
    const auto index = nlohmann::json::parse(file);
    for (const auto& page : index.at("pages")) {
      // Held by pointer, so that the page addresses in the sprites survive the growth of this list
      // and the move of the Atlas into the map.
      _pages.push_back(std::make_shared<AtlasPage>(AtlasPage{folder + page.at("file").get<std::string>()}));
    }
    for (const auto& [spriteName, entry] : index.at("sprites").items()) {
      _sprites[spriteName] = ReadSprite(spriteName, entry, *_pages.at(entry.at("page")));
    }
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("the atlas {} is damaged: {}", path, failure.what()));
  }
}

const Atlas& Atlas::Load(std::string_view name) {
  auto& atlases = PerRun<LoadedAtlases>().ByName;
  if (const auto known = atlases.find(name); known != atlases.end()) return known->second;
  // A constructor that throws leaves nothing stored, so the next call reads the index again.
  return atlases.emplace(name, Atlas(name)).first->second;
}

const Sprite* Atlas::Find(std::string_view spriteName) const {
  const auto found = _sprites.find(spriteName);
  return found == _sprites.end() ? nullptr : &found->second;
}

const Sprite& Atlas::Get(std::string_view spriteName) const {
  if (const Sprite* sprite = Find(spriteName)) return *sprite;
  throw std::runtime_error(fmt::format("the atlas {} has no sprite \"{}\"", _name, spriteName));
}

}  // namespace engine
