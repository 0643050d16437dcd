/*
 * Switches input and fades a Group for showing and hiding. Show and Hide pass through FadeInTurn,
 * which starts the fade or lets it wait, and StartFade calls the matching completion method at the
 * end.
 */
#include "ui/view.h"

#include "core/game_controller.h"

namespace Core {

void View::Show() {
  SetTakesInput(true);
  FadeInTurn(true);
}

void View::Hide() {
  SetTakesInput(false);
  FadeInTurn(false);
}

Tween View::Anim(float value) { return CanvasGroup().FadeTo(value, _uiAnimSpeed()); }

void View::OnHideComplete() {
  // A view that SetActive has switched on again during the fade is kept.
  if (!IsActive() && IsDestroyOnHide()) Node().Destroy();
}

bool View::IsActive() const { return CanvasGroup().BlocksPointer && CanvasGroup().IsInteractable; }

void View::SetActive(bool isActive) {
  CanvasGroup().Alpha = isActive ? 1 : 0;
  SetTakesInput(isActive);
}

Group& View::CanvasGroup() const {
  // Looked up when first needed, unless SetCanvasGroup has supplied one.
  if (!_canvasGroup) _canvasGroup = Node().Get<Group>();
  return *_canvasGroup;
}

float View::_uiAnimSpeed() { return GameController::UIAnimSpeed(); }

void View::SetTakesInput(bool takesInput) { CanvasGroup().SetTakesInput(takesInput); }

void View::FadeInTurn(bool shown) {
  // Only the latest request waits, since it replaces the completion step of the running fade.
  if (_tween.IsPlaying())
    _tween.OnComplete([self = Handle(this), shown] { self->StartFade(shown); });
  else
    StartFade(shown);
}

void View::StartFade(bool shown) {
  _tween = Anim(shown ? 1 : 0).OnComplete([self = Handle(this), shown] {
    if (shown)
      self->OnShowComplete();
    else
      self->OnHideComplete();
  });
}

}  // namespace Core
