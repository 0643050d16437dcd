// The row of skill buttons under the board, and the guide to an armed skill.
#include <algorithm>

#include "scene/hud/hud_parts.h"
#include "scene/kit/motion.h"

namespace scene {

using Core::GamePlayHUD;

namespace {

// The distance between the middles of neighbouring buttons. Buttons are 140 wide, which leaves 42
// between them at full scale.
constexpr float SkillSpacing = 182;
// Shared by the plain and the armed icon, so the picture keeps its size when a skill is armed.
constexpr float SkillIconSize = 88;

// One label shows either the price, beside a coin, or the free charges, on green.
void BuildPriceTag(Node& face, Core::SkillBtn& skill) {
  const auto tag = HudPicture(face, "tag-price").Sized({136, 44}).At(0, -62);
  const auto coin = kit::Icon(tag.Node(), "coin", 38).At(Anchor::Left, {22, 0});
  skill._cost = kit::Text(tag.Node(), "", kit::Heading(26));
  // A free label is centred and 116 wide. A price is 84 wide and moved 16 to the right, clear of
  // the coin.
  const auto showLabel = [&skill, tag, coin](bool isFree) {
    tag->Sprite = &HudSprite(isFree ? "tag-free" : "tag-price");
    coin.Node().SetActive(!isFree);
    skill._cost->Node().SetSize({isFree ? 116 : 84, 36}).SetOffset({isFree ? 0 : 16, 1});
  };
  // Run once by hand, so the tag is right before the first LabelChanged arrives.
  showLabel(skill.IsFree());
  skill.LabelChanged.Add(showLabel);
  // Both fields point to the same label, so a text written through one replaces what the other
  // wrote.
  skill._amountFreeSkillText = skill._cost;
}

Core::SkillBtn& BuildSkillButton(Node& row, std::string name, float x) {
  const auto button = kit::BareButton(row, std::move(name), {140, 150}).At(x, 0);
  auto& skill = button.Node().Add<Core::SkillBtn>();
  skill._button = button;
  Node& face = kit::FaceOf(*button);

  // Added before the dish, so the rays spread out from behind it.
  const auto glow = kit::Icon(face, &HudSprite("sun-rays"), 230).Tinted(kit::Gold).Named("Glow").Hidden();
  glow.Node().Add<kit::Spin>(-18);
  skill._glow = glow.Node();
  HudPicture(face, "skill-dish");
  skill._icon = kit::Icon(face, nullptr, SkillIconSize).At(0, 7);

  Node& armed = face.AddChild("Armed").SetActive(false);
  skill._highlightHolder = armed;
  Node& dish = HudPicture(armed, "skill-dish-armed").Scaled(1.08f).Node();
  // The swell is on the dish, and the icon below it swells too. The cancel button is a sibling and
  // keeps still under the finger.
  dish.Add<kit::Sway>(kit::Swing{.Swell = Vec2{0.035f}, .Period = 1});
  skill._highlightIcon = kit::Icon(dish, nullptr, SkillIconSize).At(0, 7);
  skill._cancelBtn = kit::IconButton(armed, "Cancel", "close", kit::Primary, 56).At(54, 48);

  BuildPriceTag(face, skill);
  return skill;
}

void BuildGuideHeader(Node& guide, GamePlayHUD& hud, const HudLayout& layout) {
  // Just above the pool when there is room, else midway in the space over it. A pool top of 500
  // gives 310, and one of 300 gives 150 rather than 110; the two rules meet at 380.
  const float y = std::max(layout.BoardTop / 2, layout.BoardTop - 190);
  Node& plate =
      HudPicture(guide, "plate-sand").Sized({740, 230}).At(Anchor::Top, {0, -y}).Named("Header").Node();
  plate.Add<HitArea>();
  Node& dish = HudPicture(plate, "skill-dish-armed").Sized({174, 180}).At(Anchor::Left, {116, 0}).Node();
  hud._guideSkillIcon = kit::Icon(dish, nullptr, 120).At(0, 7);
  hud._guideSkillTitle =
      kit::Text(plate, "", kit::Aligned(kit::Heading(52, kit::Secondary.Edge), Anchor::Left), {430, 66})
          .At(68, 56);
  hud._guideSkillDescription =
      kit::Text(plate, "", kit::Aligned(kit::Body(33), Anchor::TopLeft), {480, 100}).At(93, -36);

  const auto close =
      kit::IconButton(plate, "Close", "close", kit::Primary, 88).At(Anchor::TopRight, {-26, -18});
  hud._guideSkillBtnCancelHeader = close;
  // The second tutorial's one cast is not to be thrown away.
  TagForTutorials(close.Node(), Core::UITag::NUX_2, Core::UITag::NUX_1);
}

void BuildGuideBody(Node& guide, GamePlayHUD& hud, const HudLayout& layout) {
  // A hidden layer inside the hidden guide, so the header can be shown without the confirmation.
  const auto body = HiddenLayer(guide, "Body");
  hud._guideBodyHolder = body;
  Node& plate = HudPicture(body.Node(), "plate-sand")
                    .Sized({440, 310})
                    .At(Anchor::Top, {0, -layout.BoardMiddle})
                    .Node();
  plate.SetName("Confirm");
  plate.Add<HitArea>();
  hud._guideSkillBtnOk = kit::Button(plate, "OK", kit::Positive).At(0, 62);
  hud._guideSkillBtnOkText = kit::CaptionOf(*hud._guideSkillBtnOk);
  hud._guideSkillBtnCancelFooter = kit::Button(plate, "Cancel", kit::Secondary, {280, 96}).At(0, -66);
}

}  // namespace

void BuildSkillRow(Node& parent, GamePlayHUD& hud, const HudLayout& layout) {
  // The scale applies to the whole row, spacing included: at 0.8 the buttons stand 145.6 apart.
  Node& row = parent.AddChild("Skills").At(Anchor::Bottom, {0, layout.SkillRow}).SetScale(layout.SkillScale);
  // The four places are -273, -91, 91 and 273, which centres the row. A fifth button would need
  // new factors for all of them.
  hud._btnSwap = BuildSkillButton(row, "Swap", -1.5f * SkillSpacing);
  hud._btnShuffle = BuildSkillButton(row, "Shuffle", -0.5f * SkillSpacing);
  hud._btnGainOneLevel = BuildSkillButton(row, "GainOne", 0.5f * SkillSpacing);
  hud._btnBuyMoreMove = BuildSkillButton(row, "FiveMove", 1.5f * SkillSpacing);
}

// Hangs from the HUD's root and not from "Controls", so the tags there do not hide it. The
// header's close button therefore carries its own.
void BuildSkillGuide(Node& parent, GamePlayHUD& hud, const HudLayout& layout) {
  const auto guide = HiddenLayer(parent, "Guide");
  hud._guideHolder = guide;
  BuildGuideHeader(guide.Node(), hud, layout);
  BuildGuideBody(guide.Node(), hud, layout);
}

}  // namespace scene
