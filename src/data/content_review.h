// Whether a downloaded data file, together with the files that it works with, keeps the game whole.
#pragma once

#include <optional>
#include <string>

namespace Core {

// Why the game would be spoilt if `bytes` replaced the player's copy of the data file at `path` (relative, in
// normal form): a level that can be played now could not be any more, or would lose a price. None when every
// level that can be played now stays playable and priced.
std::optional<std::string> FindSpoilage(const std::string& path, const std::string& bytes);

}  // namespace Core
