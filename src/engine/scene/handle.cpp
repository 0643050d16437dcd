/*
 * Raises the std::logic_error with which Require names what is absent.
 */
#include "engine/scene/handle.h"

#include <stdexcept>
#include <string>

namespace engine {

void ThrowAbsent(std::string_view what) { throw std::logic_error("Absent: " + std::string(what)); }

}  // namespace engine
