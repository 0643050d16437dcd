// How a sheet names a sprite: "<data atlas>/<sprite>".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Core {

struct SpritePath {
  // Further parts are ignored. Without a slash it logs an error and answers none.
  static std::optional<SpritePath> Parse(std::string_view text);

  std::string AtlasName;
  std::string SpriteName;
};

}  // namespace Core
