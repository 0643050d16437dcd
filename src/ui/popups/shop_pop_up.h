// The coin shop: a free claim that never runs out, and a larger one that is offered once on a device.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "ui/popups/popup.h"

namespace Core {

class ShopPopUp : public Popup {
 public:
  static constexpr char PurchasedKey[] = "WE_ONLY_ALLOW_PAID_ONE";

  // Set by the scene.
  Handle<Button> _closeBtn;
  Handle<Button> _notFreeBuyBtn;
  Handle<engine::Node> _holderButtonNotFree;
  Handle<Label> _mountCoinNotFreeText;
  int _mountCoinNotFree = 0;
  Handle<Label> _costPayNotFreeText;
  Handle<Button> _freeBuyBtn;
  Handle<Label> _mountCoinFreeText;
  int _mountCoinFree = 0;
  // Whether the paid claim is offered at all. It takes no payment: no store is connected.
  bool _modePayForCoin = false;

  // The paid claims ever taken on this device.
  static int PurchaseCount();

  void Render() override;

 protected:
  void OnFirstFrame() override;
};

}  // namespace Core
