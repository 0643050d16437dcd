/*
 * Grants coins by posting a user data action and then leaves the shop. Both claims share that path
 * and differ in amount and source, and the paid one also raises a counter kept in the preferences.
 */
#include "ui/popups/shop_pop_up.h"

#include "core/game_director.h"
#include "engine/store/preferences.h"
#include "ui/navigation.h"

namespace Core {
namespace {

void Claim(int coins, const char* source) {
  Post(UserDataAction::ChangeCoin, {Query::Pair("coin", coins), Query::Pair("source", source)});
  Navigation::Back();
}

}  // namespace

int ShopPopUp::PurchaseCount() { return Preferences::GetInt(PurchasedKey); }

void ShopPopUp::OnFirstFrame() {
  _closeBtn->Clicked.Add(Navigation::Back);
  _notFreeBuyBtn->Clicked.Add([this] {
    Preferences::SetInt(PurchasedKey, PurchaseCount() + 1);
    Claim(_mountCoinNotFree, "shopPaid");
  });
  _freeBuyBtn->Clicked.Add([this] { Claim(_mountCoinFree, "shopFree"); });
  _mountCoinNotFreeText->SetText(std::to_string(_mountCoinNotFree));
  _mountCoinFreeText->SetText(std::to_string(_mountCoinFree));
}

// With the mode on, a stored count of 0 shows the button and 1 hides it.
void ShopPopUp::Render() { _holderButtonNotFree->SetActive(_modePayForCoin && PurchaseCount() < 1); }

}  // namespace Core
