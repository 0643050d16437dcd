// Turns the root of a template into one of the game's views.
#pragma once

#include "scene/kit/kit.h"

namespace scene::kit {

// The root fills its parent, and gets the group by which a view fades.
template <class ViewClass>
ViewClass& AddView(Node& root) {
  root.Stretch().Add<Group>();
  return root.Add<ViewClass>();
}

}  // namespace scene::kit
