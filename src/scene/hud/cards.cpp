// The panel of three cards that a full combo bar opens.
#include "scene/hud/hud_parts.h"
#include "scene/kit/motion.h"

namespace scene {

using Core::CardItem;

namespace {

constexpr float CardSpacing = 246;
constexpr float DealInterval = 0.09f;

CardItem& BuildCard(Node& hand, int index) {
  const auto button = kit::BareButton(hand, "Card" + std::to_string(index + 1), HudSprite("card-back").Size);
  auto& card = button.Node().Add<CardItem>();
  card._cardBtn = button;
  Node& face = kit::FaceOf(*button);
  // Deal moves the button's own node, so the idle bobbing gets a node further in and the two do
  // not write to the same offset. The phase shifts by 0.2 a card, so that the cards do not bob in
  // step.
  face.AddChild("Float").Add<kit::Sway>(
      kit::Swing{.Shift = {0, 6}, .Period = 2.4f, .Phase = 0.2f * static_cast<float>(index)});
  // Float was added last, so this is it; the glow and both sides of the card hang from it and bob
  // together.
  Node& sides = *face.Children().back();

  const auto glow = HiddenLayer(sides, "Glow");
  HudPicture(glow.Node(), "card-glow");
  card._selectedCardGlow = glow;
  card._cardBack = HudPicture(sides, "card-back").Node();

  Node& front = HudPicture(sides, "card-front").Node();
  card._cardFront = front;
  card._rewardIcon = kit::Icon(front, nullptr, 160).At(0, 38);
  card._amount = kit::Text(front, "", kit::Heading(44, kit::Reward.Edge), {170, 54}).At(0, -38);
  const auto name = kit::Text(front, "", kit::Heading(32, kit::Secondary.Edge), {178, 46}).At(0, -104);
  // The icon begins without a sprite, and the definition is read only once it has one.
  front.Add<Follow>([&card, name] {
    if (card._rewardIcon->Sprite) name->SetText(card.Definition().SkillName);
  });
  card._overlay = HudPicture(front, "card-shade");
  return card;
}

// The cards fan out from a stack under the middle one.
Tween Deal(Node& hand) {
  const Sequence deal(hand);
  float place = 0;
  for (Node* card : hand.Children()) {
    // Puts the card back in the stack, so that a second deal starts from the same place as the
    // first.
    card->SetOffset({0, -220}).SetScale(0).SetRotation(0);
    const float start = place * DealInterval;
    // For three cards side is -1, 0 and 1: they land at -246, 0 and 246, tilted by 3, 0 and -3,
    // and start 0.09 apart. Another count would leave the fan off centre.
    const float side = place - 1;
    deal.At(start, card->OffsetTo({side * CardSpacing, side == 0 ? 14 : 0}, 0.35f).Ease(Easing::OutBack));
    deal.At(start, card->ScaleTo(1, 0.3f));
    deal.At(start, card->RotateTo(side * -3, 0.35f));
    ++place;
  }
  return deal;
}

}  // namespace

void BuildCardPanel(Node& parent, Core::GamePlayHUD& hud) {
  Node& panel = parent.AddChild("Cards").Stretch();
  const auto backdrop = HiddenLayer(panel, "Backdrop");
  hud._overlayComboRewardHolder = backdrop;
  kit::Shade(backdrop.Node(), kit::Dusk.WithAlpha(0.6f));
  const auto rays =
      kit::Icon(backdrop.Node(), &HudSprite("sun-rays"), 1100).Tinted(kit::Gold.WithAlpha(0.45f));
  rays.At(0, -30).Node().Add<kit::Spin>(-10);

  Node& title = panel.AddChild("Title").SetOffset({0, 290}).SetScale(0);
  hud._comboTiltle = title.Add<Group>();
  kit::Ribbon(title, "Combo reward!", 620);
  kit::Text(title, "Pick a card", kit::Heading(40)).At(0, -98);

  Node& hand = panel.AddChild("Hand").SetOffset({0, -50});
  hud._comboRewardHolder = hand;
  for (int index = 0; index < 3; ++index) hud._cardItems.emplace_back(BuildCard(hand, index));

  auto& shown = hand.Add<Group>();
  // The group is hidden by its alpha, so it must refuse input too, or unseen cards could still be
  // pressed. The states below copy this lambda because they outlive the function.
  const auto setShown = [&shown](bool isShown) {
    shown.Alpha = isShown ? 1 : 0;
    shown.SetTakesInput(isShown);
  };
  hud._comboCardAnim = panel.Add<StateMachine>();
  hud._comboCardAnim->AddLayer()
      .State("Idle", [setShown] { return setShown(false), Tween(); })
      .State("Dealt", [setShown, &hand] { return setShown(true), Deal(hand); })
      .OnTrigger("Show", "", "Dealt")
      .OnTrigger("Idle", "", "Idle");
}

}  // namespace scene
