/*
 * Fades to nothing at once for 0; for another value it activates the popup and bounces its body
 * in.
 */
#include "ui/popups/popup.h"

namespace Core {

Tween Popup::Anim(float value) {
  if (value == 0) return CanvasGroup().FadeTo(0, 0);
  SetActive(true);
  engine::Node& body = BouncingNode();
  // From a resting scale of 1 the body starts at 1.2.
  return body.SetScale(body.Scale() * 1.2f).ScaleTo(1, _uiAnimSpeed()).Ease(Easing::OutBounce);
}

}  // namespace Core
