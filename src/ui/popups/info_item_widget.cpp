/*
 * Fills a goal row: each of the three entry points picks one mark and leaves the icon, the marks
 * and the placing to Initialize.
 */
#include "ui/popups/info_item_widget.h"

namespace Core {

void InfoItemWidget::InitializeInfo(const Sprite* sprite, int amount, engine::Node& parent) {
  _amount->SetText(std::to_string(amount));
  Initialize(sprite, _amount->Node(), parent);
}

void InfoItemWidget::InitializePassed(const Sprite* sprite, engine::Node& parent) {
  Initialize(sprite, *_iconCheck, parent);
}

void InfoItemWidget::InitializeFailed(const Sprite* sprite, engine::Node& parent) {
  Initialize(sprite, *_iconCross, parent);
}

void InfoItemWidget::Initialize(const Sprite* sprite, const engine::Node& mark, engine::Node& parent) {
  _icon->Sprite = sprite;
  // Marks are told apart by address, and each is switched on or off, so a reused row loses the
  // mark of its last use.
  for (engine::Node* candidate : {&_amount->Node(), &*_iconCheck, &*_iconCross})
    candidate->SetActive(candidate == &mark);
  InitTransform(parent);
}

void InfoItemWidget::InitTransform(engine::Node& parent) {
  Node().SetParent(parent);
  Node().SetScale(1).SetLocalPosition(Vec2{0});
}

}  // namespace Core
