// The views of one kind (pages, HUDs or popups), of which one at a time is current.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "ui/view.h"
#include "ui/view_type.h"

namespace Core {

class ViewCache {
 public:
  // Throws when it holds the type already.
  void Add(ViewType type, View& view);
  bool Contains(ViewType type) const;
  // Null when it has no such view.
  View* Find(ViewType type) const;

  // These two answer the type that is current afterwards. A name that is no type's changes nothing.
  [[nodiscard]] ViewType Show(std::string_view name, ViewType previous) const;
  [[nodiscard]] ViewType Hide(std::string_view name, ViewType current) const;

  // In the order in which the views were added.
  void RenderActive() const;

 private:
  std::vector<std::pair<ViewType, Handle<View>>> _views;
};

}  // namespace Core
