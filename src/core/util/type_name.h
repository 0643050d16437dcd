// Readable names of types, for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace Core {

std::string FullNameOf(const std::type_info& type);
// Without its namespaces.
std::string ShortNameOf(const std::type_info& type);

}  // namespace Core
