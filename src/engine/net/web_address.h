// Questions about a URL that need no network.
#pragma once

#include <string>

namespace engine {

// It is a well-formed, absolute http or https URL.
bool IsWebAddress(const std::string& url);
// It is a web address on this very device.
bool IsLoopbackAddress(const std::string& url);

}  // namespace engine
