#include "core/effects/collect_item_fx.h"

namespace Core {

Tween CollectItemFx::Play(const Sprite* sp, Vec2 pos, Vec2 scale, Vec2 des, std::function<void()> callback,
                          float delay) {
  Node().SetWorldPosition(pos).SetScale(scale);
  _model->Sprite = sp;

  // The flight dies with this component and with its return to the pool, so `this` cannot dangle.
  const auto despawn = [this] { SelfDespawn(); };
  const Sequence flight(*this);
  flight.Then(Node().MoveTo(des, 0.75f).Ease(Easing::InOutCubic));
  flight.With(Node().ScaleTo(1.1f, 0.35f).Ease(Easing::InOutQuad));
  if (callback) flight.Call(std::move(callback));
  flight.Then(Node().ScaleTo(0.7f, 0.15f).Ease(Easing::OutQuad));
  flight.Call(despawn);
  mySequence = flight.Delay(delay).OnPause(despawn);
  return mySequence;
}

}  // namespace Core
