// How the scene names a template that is loaded or instantiated at run time.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Core {

enum class ViewType;

inline namespace FrameworkHelper {

struct CoreAssetRef {
  // The name under which the template is registered.
  std::string GUIId;
};

struct ViewAssetRef {
  CoreAssetRef AssetRef;
  Core::ViewType ViewType{};
};

}  // namespace FrameworkHelper

}  // namespace Core
