/*
 * Builds the node trees of the level dialog and the lose dialog, and of the goal item that they
 * show. Each dialog's builder adds its component to the root, draws a dialog and stores in the
 * component's fields the nodes and widgets it works with later. One helper adds what both dialogs
 * share: the close button, the heading, the row for the goals and the priced play button. The goal
 * row and the text of the extra reward start empty, and no clicks are wired here.
 */
#include "engine/canvas/row_layout.h"
#include "scene/hud/hud_layout.h"
#include "scene/kit/add_view.h"
#include "scene/kit/motion.h"
#include "scene/popups/popups.h"
#include "ui/popups/level_info_popup.h"
#include "ui/popups/lose_info_popup.h"

namespace scene {
namespace {

// The goals in a well, and under them the play button with its price.
void AddGoalsAndPlay(Core::GoalsPopup& popup, Node& body, std::string heading, std::string action) {
  popup._closeBtn = kit::CloseButton(body);
  kit::Text(body, std::move(heading), kit::Body(38), {540, 52}).At(Anchor::Top, {0, -116});
  Node& well = kit::Panel(body, "panel-inset", {570, 210}).At(Anchor::Top, {0, -258}).Node();
  popup._infoItemHolder = well.AddChild("Goals").Stretch();
  popup._infoItemHolder->Add<RowLayout>(4);

  const auto play =
      kit::Button(body, std::move(action), kit::Primary, {480, 132}).At(Anchor::Bottom, {0, 138});
  // The caption gives up the button's right side to the price: 230 wide and moved 98 to the left,
  // it spans -213 to 17, while the pill is centred at 124.
  kit::CaptionOf(*play).Node().SetSize({230, 84}).SetOffset({-98, 9});
  popup._cost = kit::CoinPill(kit::FaceOf(*play), 180).At(124, 9).Scaled(0.92f);
  popup._playBtn = play.Named("Play");
}

}  // namespace

void BuildLevelInfoPopup(Node& root) {
  auto& popup = kit::AddView<Core::LevelInfoPopup>(root);
  // High enough that the extra reward line under it clears the tab bar on a squat screen.
  Node& body = kit::Dialog(root, "Level", {680, 600}).SetOffset({0, 84});
  popup._title = kit::TitleOf(body);
  AddGoalsAndPlay(popup, body, "Collect", "Play");

  // It hangs under the panel, which so looks whole without it.
  Node& extra =
      kit::Panel(body, "panel-card", {620, 128}).Named("ExtraReward").At(Anchor::Bottom, {0, -70}).Node();
  kit::Icon(extra, "gift", 104)
      .At(Anchor::Left, {76, 10})
      .Node()
      .Add<kit::Sway>(kit::Swing{.Degrees = 6, .Period = 1.5f});
  popup._extraRewardDescription = kit::Text(extra, "", kit::Body(32), {420, 88}).At(52, 5);
  popup._extraRewardHolder = extra;
}

void BuildLosePopup(Node& root) {
  auto& popup = kit::AddView<Core::LoseInfoPopup>(root);
  Node& body = kit::Dialog(root, "Washed out!", {680, 600});
  popup._body = body;
  AddGoalsAndPlay(popup, body, "The tide will turn. Try again?", "Retry");
}

void BuildInfoItem(Node& root) {
  auto& item = root.SetSize({132, 170}).Add<Core::InfoItemWidget>();
  item._icon = GoalIcon(root, 122).At(0, 20);
  // The amount, the tick and the cross stand on nearly the same spot, so only one of them can be
  // read at a time.
  item._amount = kit::Text(root, "", kit::Heading(50), {124, 64}).At(0, -60);
  item._iconCheck = kit::Icon(root, "tick", 68).At(0, -54).Node();
  item._iconCross = kit::Icon(root, "cross", 64).At(0, -54).Node();
}

}  // namespace scene
