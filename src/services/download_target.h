// Where a data file may be stored. Its path comes from the network, and is trusted no further than this.
#pragma once

#include <string>

namespace Core {

// The path names a file inside the writable folder that is neither the player's nor the download's own.
bool IsAllowedDownloadTarget(const std::string& localPath);

}  // namespace Core
