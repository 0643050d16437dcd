/*
 * Builds the tweens of one star for the caller to sequence, and offers the hidden and finished
 * looks without animation.
 */
#include "ui/win/star_item.h"

#include "core/game_controller.h"

namespace Core {

void StarItem::OnFirstFrame() {
  HideAllIcon();
  // Active at scale 0, the socket is unseen until AnimShowGrey grows it.
  _greyIcon->SetActive(true).SetScale(0);
}

Tween StarItem::AnimShowGrey() {
  return _greyIcon->SetScale(0).ScaleTo(1, GameController::UIAnimSpeed() * 0.5f).Ease(Easing::OutBack);
}

Tween StarItem::ScaleDownAnim() {
  const float time = GameController::UIAnimSpeed();
  Node().SetActive(true);
  _greyIcon->SetActive(true);
  // Transparent from the start, or the star would show at ten times its size while its tween
  // waits.
  _yelloIcon->Tint.A = 0;
  _yelloIcon->Node().SetActive(true).SetScale(10);
  return Sequence(*this)
      .Then(_yelloIcon->FadeTo(1, time * 0.5f).Ease(Easing::InQuad))
      .With(_yelloIcon->Node().ScaleTo(1, time * 0.6f).Ease(Easing::InQuad));
}

void StarItem::HideAllIcon() {
  _glowIcon->SetActive(false);
  _greyIcon->SetActive(false);
  _yelloIcon->Node().SetActive(false);
}

void StarItem::ShowAllIcon() {
  _glowIcon->SetActive(true);
  _greyIcon->SetActive(true);
  // Scale and alpha are both set because a cancelled fall can leave them anywhere between 10 and
  // 1, and 0 and 1.
  _yelloIcon->Node().SetActive(true).SetScale(1);
  _yelloIcon->Tint.A = 1;
}

}  // namespace Core
