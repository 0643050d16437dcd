/*
 * Parses an enumeration's declaration text into value and name pairs, numbering them as the
 * language does.
 */
#include "core/enum_names.h"

#include <sstream>

namespace Core {

EnumNames::EnumNames(std::string_view typeName, std::string_view enumerators) : TypeName(typeName) {
  std::istringstream list{std::string(enumerators)};
  int value = 0;
  for (std::string declaration; std::getline(list, declaration, ',');) {
    const size_t equals = declaration.find('=');
    // An explicit value moves the counter: "A, B = 4, C" gives 0, 4 and 5.
    if (equals != std::string::npos) value = std::stoi(declaration.substr(equals + 1));
    std::string name;
    // Extraction strips the blanks and fails on an empty piece, such as one after a trailing
    // comma.
    if (std::istringstream(declaration.substr(0, equals)) >> name) Entries.push_back({value++, name});
  }
}

}  // namespace Core
