/*
 * Builds the coin shop as two offer cards side by side in one row. Both cards come from one
 * helper, which hands back the card and the two widgets the shop needs, and the builder stores
 * these in the shop's fields. The coin amounts are set there as numbers, while their labels start
 * empty.
 */
#include "engine/canvas/row_layout.h"
#include "scene/kit/add_view.h"
#include "scene/menus/scenery.h"
#include "scene/popups/popups.h"
#include "ui/popups/shop_pop_up.h"

namespace scene {
namespace {

struct Offer {
  Node& Card;
  Handle<Label> Amount;
  Handle<Button> Claim;
};

Offer AddOffer(Node& shelf, std::string note, std::string_view picture, std::string action, kit::Tone tone) {
  // The name has to be made before the button below moves `action` away: "Free" names its card
  // "FreeOffer".
  Node& card = kit::Panel(shelf, "panel-inset", {280, 420}).Named(action + "Offer").Node();
  kit::Text(card, std::move(note), kit::Body(28, kit::DeepTeal), {250, 40}).At(0, 168);
  kit::Picture(card, MenuSprite(picture)).At(0, 60).Scaled(1.1f);
  kit::Icon(card, "coin", 54).At(-76, -58);
  return {card, kit::Text(card, "", kit::Heading(50, kit::Reward.Edge), {150, 62}).At(28, -56),
          kit::Button(card, std::move(action), tone, {240, 104}).At(0, -144)};
}

}  // namespace

void BuildShopPopup(Node& root) {
  auto& shop = kit::AddView<Core::ShopPopUp>(root);
  Node& body = kit::Dialog(root, "Coin Shop", {690, 650}, kit::Reward);
  shop._closeBtn = kit::CloseButton(body);
  kit::Text(body, "Short of coins? Help yourself!", kit::Body(34), {560, 48}).At(Anchor::Top, {0, -112});
  // A row, so that the free offer moves to the middle once the other is gone.
  Node& shelf = body.AddChild("Offers").SetOffset({0, -40});
  shelf.Add<RowLayout>(20);

  const Offer handful = AddOffer(shelf, "Any time", "coins-few", "Free", kit::Positive);
  shop._freeBuyBtn = handful.Claim;
  shop._mountCoinFreeText = handful.Amount;
  shop._mountCoinFree = 1000;

  const Offer chest = AddOffer(shelf, "Only once", "coins-chest", "Claim", kit::Primary);
  // The shop gets the whole card, not only its button, because the row closes up around the free
  // offer only when the card itself goes.
  shop._holderButtonNotFree = chest.Card;
  shop._notFreeBuyBtn = chest.Claim;
  shop._costPayNotFreeText = kit::CaptionOf(*chest.Claim);
  shop._mountCoinNotFreeText = chest.Amount;
  shop._mountCoinNotFree = 5000;
  shop._modePayForCoin = true;
}

}  // namespace scene
