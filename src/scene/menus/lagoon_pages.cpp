/*
 * Fills the menu pages that stand on the lagoon: the leaderboard, the team, the settings and the
 * result of a level. Each builder adds the page's component first, then the scenery, then what
 * stands in front of it. Where the page has handles for its buttons, switches or labels, the
 * builder fills them with the widgets it has just made, so the page itself need not search its
 * nodes.
 */
#include "scene/kit/add_view.h"
#include "scene/kit/motion.h"
#include "scene/menus/pager_order.h"
#include "scene/menus/scenery.h"
#include "scene/menus/screens.h"
#include "ui/menu/menu_page.h"
#include "ui/menu/result_view.h"
#include "ui/menu/setting_view.h"

namespace scene {
namespace {

using Core::SettingView;

// A dialog's panel, standing on a page instead of over it.
Node& AddBoard(Node& page, std::string title, Vec2 size) {
  // Half the tab bar's height, 70, lifts the panel to the middle of the space that the bar leaves
  // free above it.
  Node& board = kit::Panel(page, "panel", size).Named("Body").At(0, TabBarHeight / 2).Node();
  kit::Ribbon(board, std::move(title), size.x - 130, kit::Primary).At(Anchor::Top, {0, -14});
  return board;
}

Toggle& AddSwitch(Node& board, const std::string& name, std::string_view glyph, float x) {
  Node& well = kit::Panel(board, "panel-inset", {250, 280}).Named(name + "Well").At(x, -14).Node();
  kit::Text(well, name, kit::Body(40), {220, 52}).At(0, -92);
  auto& toggle = well.AddChild(name).SetSize(Vec2{164}).SetOffset({0, 30}).Add<Toggle>();
  // The pictures go on the face rather than on the toggle's own node, and AddOffLook later asks
  // for the face with FaceOf to lay its disc there too.
  Node& face = kit::MakeTactile(toggle);
  kit::Icon(face, "round-green", 164);
  kit::Icon(face, glyph, 92).At(0, 7);
  return toggle;
}

// A switch that is off loses its colour as well as being struck through.
Node& AddOffLook(const Toggle& toggle, std::string_view glyph) {
  // As large as the green disc, 164, and added after it, so that showing this one node covers the
  // look of a switch that is on. Hiding it brings that look back.
  Node& off = kit::Icon(kit::FaceOf(toggle), "round-sand", 164).Named("Off").Hidden().Node();
  kit::Icon(off, glyph, 92).At(0, 7).Tinted(kit::Quiet.Edge);
  kit::Icon(off, "off-mark", 120).At(0, 7);
  return off;
}

Label& AddTally(Node& board, std::string name, float y) {
  Node& row = kit::Panel(board, "panel-inset", {500, 84}).At(0, y).Node();
  kit::Text(row, std::move(name), kit::Aligned(kit::Body(36), Anchor::Left), {430, 50});
  // Name and number share a box of 430 in a row of 500, aligned to opposite ends, which leaves a
  // margin of 35 on either side.
  return *kit::Text(row, "0", kit::Aligned(kit::Body(40, kit::Teal), Anchor::Right), {430, 50});
}

}  // namespace

void BuildLeaderboardPage(Node& root) {
  AddPage<Core::LeaderboardView>(root, Core::ViewType::Leaderboard);
  AddLagoon(root);
  kit::Picture(root, MenuSprite("podium")).At(0, -30).Scaled(1.08f);
  AddPageTitle(root, "Leaderboard");
}

void BuildTeamPage(Node& root) {
  AddPage<Core::TeamView>(root, Core::ViewType::Team);
  AddLagoon(root);
  kit::Picture(root, MenuSprite("friends"))
      .At(0, -30)
      .Scaled(1.08f)
      .Node()
      .Add<kit::Sway>(kit::Swing{.Swell = {-0.006f, 0.012f}});
  AddCrab(root, {215, -245}, 1.1f);
  AddPageTitle(root, "Team");
}

void BuildSettingsPage(Node& root) {
  auto& page = AddPage<SettingView>(root, Core::ViewType::Setting);
  AddLagoon(root);
  Node& board = AddBoard(root, "Settings", {660, 500});
  page._close = kit::CloseButton(board);
  // The wells are 250 wide and stand at -138 and 138, so a gap of 26 is left between them.
  page._btnSound = AddSwitch(board, "Sound", "sound", -138);
  page._btnMusic = AddSwitch(board, "Music", "music", 138);
  page._offSoundInToggle = AddOffLook(*page._btnSound, "sound");
  page._offMusicInToggle = AddOffLook(*page._btnMusic, "music");
  // The new value is dropped because the page's methods take no argument. The captured reference
  // relies on the page living as long as the switch; both belong to the tree under this root.
  page._btnSound->Changed.Add([&page](bool) { page.OnChangeValueButtonSound(); });
  page._btnMusic->Changed.Add([&page](bool) { page.OnChangeValueButtonMusic(); });
  AddCrab(root, {0, -290}, 1);
}

void BuildResultPage(Node& root) {
  // Uses AddView and not AddPage, because Result is not in PagerOrder: the search there would run
  // to the end and give it 5, an index without a page.
  auto& page = kit::AddView<Core::ResultView>(root);
  root.Add<HitArea>();
  AddLagoon(root);
  Node& board = AddBoard(root, "Result", {640, 660});
  page._close = kit::CloseButton(board);
  // The rows are 96 apart and 84 high, which leaves 12 between them; a further row would have to
  // fit that step.
  page._moved = AddTally(board, "Moves", 184);
  page._undo = AddTally(board, "Undo", 88);
  page._plus = AddTally(board, "Extra moves", -8);
  page._shuffle = AddTally(board, "Shuffle", -104);
  page._swap = AddTally(board, "Swap", -200);
}

}  // namespace scene
