/*
 * Cuts a sheet's sprite reference at its slashes and copies the first two parts, so that the
 * result does not depend on the text passed in.
 */
#include "data/definitions/sprite_path.h"

#include "core/logging/core_logger.h"
#include "engine/store/plain_text.h"

namespace Core {

std::optional<SpritePath> SpritePath::Parse(std::string_view text) {
  const std::vector<std::string_view> parts = PlainText::Split(text, '/');
  if (parts.size() >= 2) return SpritePath{std::string(parts[0]), std::string(parts[1])};
  CoreLogger::LogError("Sprite not exist: " + std::string(text));
  return std::nullopt;
}

}  // namespace Core
