/*
 * Holds views in a list and switches between them by name. The current type is not stored here:
 * Show and Hide take it as an argument and return the new one for the caller to keep.
 */
#include "ui/view_cache.h"

#include <stdexcept>

namespace Core {

void ViewCache::Add(ViewType type, View& view) {
  if (Contains(type)) throw std::logic_error("Two templates in one list are both " + NameOf(type));
  _views.emplace_back(type, view);
}

bool ViewCache::Contains(ViewType type) const { return Find(type) != nullptr; }

View* ViewCache::Find(ViewType type) const {
  for (const auto& [cachedType, view] : _views)
    if (cachedType == type) return view.Get();
  return nullptr;
}

ViewType ViewCache::Show(std::string_view name, ViewType previous) const {
  // An unknown name becomes `previous` and ends at the check below. A type without a view here
  // still hides the old view and becomes current.
  const ViewType next = EnumNamed<ViewType>(name).value_or(previous);
  if (next == previous) return previous;
  if (View* leaving = Find(previous)) leaving->Hide();
  if (View* coming = Find(next)) coming->Show();
  return next;
}

ViewType ViewCache::Hide(std::string_view name, ViewType current) const {
  const std::optional<ViewType> type = EnumNamed<ViewType>(name);
  if (!type) return current;
  if (View* leaving = Find(*type)) leaving->Hide();
  return ViewType::None;
}

void ViewCache::RenderActive() const {
  for (const auto& [type, view] : _views)
    if (view && view->IsActive()) view->Render();
}

}  // namespace Core
