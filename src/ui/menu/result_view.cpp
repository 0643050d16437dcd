/*
 * Connects the close button, which leads home, while the view is enabled.
 */
#include "ui/menu/result_view.h"

#include "ui/navigation.h"

namespace Core {

void ResultView::OnEnable() {
  _close->Clicked.Add([] { Navigation::ShowView(ViewType::Home); });
}

void ResultView::OnDisable() {
  // OnEnable adds a handler each time, so without this they would pile up.
  if (_close) _close->Clicked.Clear();
}

}  // namespace Core
