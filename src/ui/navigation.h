// The UI actions with which views ask for another screen.
#pragma once

#include "ui/view_type.h"

namespace Core::Navigation {

void ShowView(ViewType view);
void ShowPopup(ViewType popup);
void Back();
// `fromView` is for analytics.
void BackToHome(ViewType fromView);

}  // namespace Core::Navigation
