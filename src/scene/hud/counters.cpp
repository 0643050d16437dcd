// The three rows above the board.

#include "engine/canvas/row_layout.h"
#include "scene/hud/hud_parts.h"
#include "scene/kit/motion.h"
#include "ui/hud/star_marks.h"

namespace scene {

using Core::GamePlayHUD;

namespace {

// Must stay below 10, since BuildMoves tests only counts of one digit.
constexpr int FewMoves = 5;

// Answers the fill of an empty meter whose track is a child of `parent`.
kit::Part<Image> Meter(Node& parent, std::string_view fillName) {
  // The track is made 10 larger than the fill both ways, which leaves a rim of 5 round a centred
  // fill.
  const Sprite& sprite = HudSprite(fillName);
  Node& track = HudPicture(parent, "meter-track").Sized(sprite.Size + 10.f).Named("Track").Node();
  const auto fill = kit::Picture(track, sprite);
  fill->Fill = 0;
  // Pairs the fill's image with the track's node, so that the HUD sets the fill while placing the
  // part moves the whole meter.
  return {*fill, track};
}

void BuildStarBar(Node& row, GamePlayHUD& hud) {
  const auto bar = Meter(row, "meter-fill-stars").At(66, 0).Named("StarBar");
  hud._starRewardProcess = bar;

  for (const float mark : Core::StarMarks()) {
    // The mark serves as a horizontal anchor on the bar, so it is a fraction of the width: 0.5
    // would sit in the middle.
    Node& socket = kit::Icon(bar->Node(), &HudSprite("star-socket"), 58).At({mark, 0.5f}, {0, 3}).Node();
    // Starts at scale zero, so that only the empty socket shows. The HUD receives the stars in the
    // order of the marks.
    Node& star = kit::Icon(socket, &HudSprite("star-gold"), 64).Scaled(0).Named("Star").Node();
    hud._rewardStars.emplace_back(star);
  }
}

void BuildMoves(Node& row, GamePlayHUD& hud) {
  Node& buoy = HudPicture(row, "moves-buoy").At(-274, -4).Named("Moves").Node();
  hud._moveCount = kit::Text(buoy, "0", kit::Heading(62), {98, 72}).At(0, 13);
  kit::Text(buoy, "Moves", kit::Body(22, kit::Foam), {90, 28}).At(0, -27);
  buoy.Add<Follow>([&hud] {
    const std::string& text = hud._moveCount->Text();
    // Judged from the text on show: "5" is one digit and turns gold, "12" has two and stays white.
    // Testing the size first also keeps an empty text from being indexed.
    const bool isLow = text.size() == 1 && text[0] - '0' <= FewMoves && !hud.IsShowWinCalculatingAnim();
    hud._moveCount->Style.Fill = isLow ? kit::Gold : kit::White;
  });
}

void BuildGoals(Node& row, GamePlayHUD& hud) {
  Node& plate = HudPicture(row, "plate-sand").Sized({540, 132}).At(92, -4).Named("Goals").Node();
  // Left empty here; the layout spaces whatever is put into the row later.
  hud._goalHolder = plate.AddChild("Row").Stretch().SetOffset({0, 2});
  hud._goalHolder->Add<RowLayout>(4);
  Node& tab = HudPicture(plate, "tag-price").Sized({112, 36}).At(Anchor::TopLeft, {84, 0}).Node();
  kit::Text(tab, "Goals", kit::Body(22, kit::Foam), {96, 28}).At(0, 1);
}

void BuildLadder(Node& row, GamePlayHUD& hud) {
  Node& plate = HudPicture(row, "plate-water").Sized({HudLayout::LadderWidth, 68}).Named("Ladder").Node();
  hud._targetHolder = plate.AddChild("Row").Stretch();
  hud._targetHolder->Add<RowLayout>();
}

void BuildComboBar(Node& row, GamePlayHUD& hud) {
  Node& combo = row.AddChild("Combo").SetSize({HudLayout::ComboWidth, 68});
  TagForTutorials(combo, Core::UITag::NUX_1, Core::UITag::NUX_2);
  HudPicture(combo, "plate-water").Stretch();
  const auto bar = Meter(combo, "meter-fill-combo").At(-24, 0);
  hud._comboProcess = bar;
  kit::Text(bar.Node(), "Combo", kit::Heading(22)).At(0, 1);
  const auto cards = HudPicture(combo, "card-stack").At(Anchor::Right, {-38, 4}).Named("Cards");
  cards.Node().Add<kit::Sway>(kit::Swing{.Degrees = 4});
  hud._cardHolderMini = cards.Node();
}

}  // namespace

void BuildCounters(Node& parent, GamePlayHUD& hud, const HudLayout& layout) {
  const auto balance = BalancePill(parent, layout);
  hud._currentCoin = balance;
  // Looked up by name, so it depends on what BalancePill calls the coin's node.
  hud._coinImage = balance.Node().FindNode("Coin");
  BuildStarBar(layout.TopRow(parent, "Status", layout.StatusRow, 88), hud);

  Node& goals = layout.TopRow(parent, "Level", layout.GoalRow, 132);
  BuildMoves(goals, hud);
  BuildGoals(goals, hud);

  // Laid out as a row, so that the ladder stands in the middle while a tutorial hides the combo bar.
  Node& meters = layout.TopRow(parent, "Meters", layout.MeterRow, 68);
  meters.Add<RowLayout>(HudLayout::MeterGap);
  // The row's height of 68 is also that of the plates which the next two calls size for
  // themselves, so the three change together.
  BuildLadder(meters, hud);
  BuildComboBar(meters, hud);
}

}  // namespace scene
