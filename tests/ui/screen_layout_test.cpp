// On every screen that the game accepts, what the player sees stands apart and on the screen: at Home, in a
// level, in each dialog and on the win screen.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/board_controller.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "engine/canvas/button.h"
#include "engine/canvas/placement.h"
#include "engine/canvas/pointer.h"
#include "engine/platform/screen.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/per_run.h"
#include "engine/scene/scene.h"
#include "pack/project_content.h"
#include "playtest/buttons.h"
#include "playtest/driver.h"
#include "scene/game_options.h"
#include "ui/gui_manager.h"
#include "ui/hud/game_play_hud.h"

namespace {

using namespace engine;
using Core::ViewType;
using scene::ScreenRange;

// Rounding may let neighbours share a pixel.
constexpr float Slack = 1.5f;
// Of the pool's rim, beyond the outer cells, in world units.
constexpr float RimWidth = 0.42f;
// A level with three goals, the most that the goals' plate holds.
constexpr int ThreeGoalLevel = 20;

struct Size {
  int Width, Height;
};

// The default 9:16, and the corners of the accepted range.
std::vector<Size> Extremes() {
  std::vector<Size> sizes{{540, 960}};
  for (const int width : {ScreenRange::SmallestWidth, 540, ScreenRange::LargestWidth})
    for (const int height : {ScreenRange::TallestFor(width), ScreenRange::ShortestFor(width)})
      sizes.push_back({width, height});
  return sizes;
}

// What the player sees of one thing, in pixels.
struct Part {
  std::string Name;
  Rect Box;
  // It stands on an edge of the screen, and may run on past it.
  bool IsOnEdge = false;
};

// The bounds of all that is drawn at or under `node`. Glows may spill over their neighbours.
std::optional<Rect> DrawnIfAny(const Node& node) {
  std::optional<Rect> bounds;
  VisitPlacedNodes([&](const Node& visited, const Placement& placement) {
    if (placement.Alpha == 0 || visited.Name() == "Glow") return false;
    if (visited.IsUnder(node) && visited.Find<Drawable>()) {
      const Rect box = BoundsOf(visited.Box(), placement.ToScreen);
      bounds = bounds ? Rect{glm::min(bounds->Min, box.Min), glm::max(bounds->Max, box.Max)} : box;
    }
    return true;
  });
  return bounds;
}

Rect Drawn(const Node& node) {
  const std::optional<Rect> bounds = DrawnIfAny(node);
  if (!bounds) throw std::runtime_error(node.Name() + " shows nothing");
  return *bounds;
}

Node& Under(const Node& node, std::string_view name) {
  Node* found = node.FindNode(name);
  if (!found) throw std::runtime_error(fmt::format("{} holds no {}", node.Name(), name));
  return *found;
}

Node& ViewNode(ViewType type) {
  Core::View* view = playtest::Driver::Gui()->FindView(type);
  if (!view) throw std::runtime_error("no view " + Core::NameOf(type));
  return view->Node();
}

Part PartOf(const Node& node, std::string name = "") {
  return {name.empty() ? node.Name() : std::move(name), Drawn(node)};
}

std::string Describe(const Part& part) {
  return fmt::format("{} ({:.0f},{:.0f} to {:.0f},{:.0f})", part.Name, part.Box.Min.x, part.Box.Min.y,
                     part.Box.Max.x, part.Box.Max.y);
}

bool IsOnScreen(const Rect& box) {
  const Vec2 screen = PerRun<Screen>().Size();
  return box.Min.x >= -Slack && box.Min.y >= -Slack && box.Max.x <= screen.x + Slack &&
         box.Max.y <= screen.y + Slack;
}

// Each part lies on the screen, and no two of them overlap. Nor does any button that can be pressed now run
// off the screen; those of the pager's other pages lie wholly beside it.
void ExpectApartAndOnScreen(const std::vector<Part>& parts) {
  for (const Part& part : parts)
    EXPECT_TRUE(part.IsOnEdge || IsOnScreen(part.Box)) << Describe(part) << " is not wholly on the screen";
  for (const Button* button : Scene::Root().FindAllBelow<Button>()) {
    if (!button->IsRunning() || !button->CanBePressed()) continue;
    const Vec2 center = ScreenCenterOf(button->Node());
    if (!IsOnScreen({center, center})) continue;
    if (const std::optional<Rect> box = DrawnIfAny(button->Node())) {
      EXPECT_TRUE(IsOnScreen(*box)) << Describe({"the button " + button->Node().Name(), *box})
                                    << " is not wholly on the screen";
    }
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      const Rect overlap = Overlap(parts[i].Box, parts[j].Box);
      EXPECT_FALSE(overlap.Max.x - overlap.Min.x > Slack && overlap.Max.y - overlap.Min.y > Slack)
          << Describe(parts[i]) << " overlaps " << Describe(parts[j]);
    }
  }
}

// The pool and its rim.
Part Pool() {
  const Core::BoardController& board = *playtest::Driver::Board();
  const int end = board.BoardSize() - 1;
  // From the cells' places, since a corner cell may be a hole that shows nothing.
  const Vec2 first = ScreenCenterOf(board.GetCellAt(0, 0).Node()),
             last = ScreenCenterOf(board.GetCellAt(end, end).Node());
  const float pixelsPerUnit = PerRun<Screen>().Size().y / (2 * Camera::Main().OrthographicSize());
  const Vec2 beyondCentres =
      Vec2{std::abs(last.x - first.x) / static_cast<float>(end) / 2 + RimWidth * pixelsPerUnit};
  return {"Pool", {glm::min(first, last) - beyondCentres, glm::max(first, last) + beyondCentres}};
}

// Its raised tab rises out of it, and sinks past the screen's bottom edge.
Part TabBar() {
  Part bar = PartOf(Under(ViewNode(ViewType::HUDMain), "Tabs"));
  bar.IsOnEdge = true;
  return bar;
}

TEST(ScreenRange, AcceptsPortraitScreensFromPhonesAt9To21ToTabletsAt3To4) {
  const struct {
    Size Screen;
    bool IsAccepted;
  } cases[] = {{{540, 960}, true},    {{540, 1260}, true},   {{540, 1261}, false}, {{720, 960}, true},
               {{721, 960}, false},   {{360, 480}, true},    {{359, 480}, false},  {{2048, 2731}, true},
               {{2049, 2732}, false}, {{1000, 1001}, false}, {{90, 160}, false},   {{960, 540}, false}};
  for (const auto& [screen, isAccepted] : cases)
    EXPECT_EQ(ScreenRange::Accepts(screen.Width, screen.Height), isAccepted)
        << screen.Width << "x" << screen.Height;
}

class ScreenLayout : public testing::TestWithParam<Size> {
 protected:
  ScreenLayout() : _driver(Options(), playtest::ReturningPlayer(ThreeGoalLevel)) { _driver.Settle(); }

  static scene::GameOptions Options() {
    scene::GameOptions options;
    options.App.Width = GetParam().Width;
    options.App.Height = GetParam().Height;
    return options;
  }

  void Press(const std::string& ending) {
    for (const playtest::ButtonSpot& button : playtest::ReachableButtons(PerRun<Screen>().Height)) {
      if (!button.Path.ends_with(ending)) continue;
      _driver.Press(button.Path);
      _driver.Settle();
      return;
    }
    throw std::runtime_error("nothing to press like " + ending);
  }

  void PlayLevel() {
    _driver.Play(ThreeGoalLevel);
    _driver.Settle();
  }

  std::vector<Part> LevelParts() {
    const Node& hud = ViewNode(ViewType::HUDPlay);
    std::vector<Part> parts{Pool(),
                            PartOf(Under(hud, "Coins")),
                            PartOf(Under(hud, "StarBar")),
                            PartOf(Under(Under(hud, "Corner"), "Settings")),
                            PartOf(Under(hud, "Moves")),
                            PartOf(Under(hud, "Goals")),
                            PartOf(Under(hud, "Ladder")),
                            PartOf(Under(hud, "Combo"))};
    for (const char* skill : {"Swap", "Shuffle", "GainOne", "FiveMove"})
      parts.push_back(PartOf(Under(Under(hud, "Skills"), skill)));
    return parts;
  }

  playtest::Driver _driver;
};

TEST_P(ScreenLayout, Home) {
  const Node& home = ViewNode(ViewType::Home);
  ExpectApartAndOnScreen(
      {PartOf(Under(home, "Coins")), PartOf(Under(home, "logo")), PartOf(Under(home, "Start")), TabBar()});
  // The crab sits on the pool's rim, and both keep clear of the level's tag and Play.
  for (const char* prop : {"tide-pool", "crab"})
    ExpectApartAndOnScreen({PartOf(Under(home, prop)), PartOf(Under(home, "Start"))});
}

TEST_P(ScreenLayout, TheLevelInformationClearsTheTabBar) {
  Press("Home/Start/Play");
  ExpectApartAndOnScreen({PartOf(Under(ViewNode(ViewType::PopupLevelInfo), "Body"), "Dialog"), TabBar()});
}

TEST_P(ScreenLayout, TheShop) {
  _driver.Post("ui", "ShowPopup?popup=PopupShop");
  _driver.Settle();
  ExpectApartAndOnScreen({PartOf(Under(ViewNode(ViewType::PopupShop), "Body"), "Shop"), TabBar()});
}

TEST_P(ScreenLayout, ALevel) {
  PlayLevel();
  ExpectApartAndOnScreen(LevelParts());
}

TEST_P(ScreenLayout, TheDialogsOfALevel) {
  PlayLevel();
  Press("Corner/Settings");
  const auto& hud = dynamic_cast<const Core::GamePlayHUD&>(ViewNode(ViewType::HUDPlay).Get<Core::View>());
  ExpectApartAndOnScreen({PartOf(Under(*hud._settingOverlay->Node().Parent(), "Body"), "Settings")});
  Press("Body/Quitlevel");
  ExpectApartAndOnScreen({PartOf(Under(ViewNode(ViewType::PopupQuitGame), "Body"), "Leaving?")});
  Press("Body/Quit");
  ExpectApartAndOnScreen({PartOf(Under(ViewNode(ViewType::PopupLoseInfo), "Body"), "Washed out!")});
}

TEST_P(ScreenLayout, TheWinScreen) {
  // Won by its first swipe, with moves left to count into coins.
  const int level = 101;
  pack::WriteLevelFile(
      _driver.DataFolder(),
      {{level, pack::ParseLevel("goals 1 x 4\nmoves 10\ndrops none\nboard\n2 2 . .\n. . . .\n"
                                ". . . .\n. . . .\n")}});
  _driver.Play(level);
  _driver.Settle();
  _driver.Swipe(playtest::SwipeDirection::Left);
  _driver.Settle();
  ASSERT_EQ(Core::GUIManager::State().CurrentPopup, ViewType::Win);
  const Node& win = ViewNode(ViewType::Win);
  std::vector<Part> parts{PartOf(Under(win, "Coins")), PartOf(Under(win, "Title")),
                          PartOf(Under(win, "Container"), "Rewards"), PartOf(Under(win, "Next"))};
  for (const Node* star : Under(win, "Stage").Children())
    if (star->Name() == "Star")
      parts.push_back(PartOf(*star->Children().front(), fmt::format("Star {}", parts.size() - 3)));
  ExpectApartAndOnScreen(parts);
}

INSTANTIATE_TEST_SUITE_P(Extremes, ScreenLayout, testing::ValuesIn(Extremes()),
                         [](const testing::TestParamInfo<Size>& info) {
                           return fmt::format("{}x{}", info.param.Width, info.param.Height);
                         });

}  // namespace
