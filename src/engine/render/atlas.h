// Named sprites, packed into the pages of an atlas by the content build.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// Sprites live as long as the run; a null `const Sprite*` is no sprite.
struct Sprite {
  // Design units in one world unit. On a canvas, a design unit is a canvas unit.
  static constexpr float UnitsPerWorldUnit = 100;

  std::string Name;
  Vec2 Size{0};
  // The edges that a sliced image does not stretch, in design units.
  float BorderLeft = 0, BorderTop = 0, BorderRight = 0, BorderBottom = 0;
  // Where its pixels are: a page, and one of that page's cutouts.
  const struct AtlasPage* Page = nullptr;
  int Cutout = 0;
};

class Atlas {
 public:
  // Reads the atlas's index on first use; pictures are read only when drawn. Throws when there is none.
  static const Atlas& Load(std::string_view name);

  const std::string& Name() const { return _name; }
  const std::vector<std::shared_ptr<AtlasPage>>& Pages() const { return _pages; }
  const Sprite* Find(std::string_view spriteName) const;
  // Throws when the atlas lacks it.
  const Sprite& Get(std::string_view spriteName) const;

 private:
  explicit Atlas(std::string_view name);

  std::string _name;
  std::vector<std::shared_ptr<AtlasPage>> _pages;
  std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace engine
