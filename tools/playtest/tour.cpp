#include "playtest/tour.h"

#include <fmt/format.h>

#include <filesystem>
#include <ostream>
#include <set>

#include "core/game_director.h"
#include "engine/platform/screen.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/per_run.h"
#include "playtest/buttons.h"
#include "playtest/driver.h"
#include "playtest/level_run.h"
#include "ui/gui_manager.h"

namespace playtest {
namespace {

// A level with obstacles, and one on the last shore.
constexpr int ObstacleLevel = 12;
constexpr int LateLevel = 110;
// A moment in the middle of a slide and its merges.
constexpr int MidSwipeFrames = 8;

std::string Slug(const std::string& text) {
  std::string slug;
  for (const char c : text)
    slug += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '-';
  return slug;
}

std::string ScreenName() {
  if (!Driver::Gui() || !Driver::Gui()->HasState()) return "start-up";
  const Core::State& state = Core::GUIManager::State();
  std::string name =
      Core::NameOf(state.CurrentPopup != Core::ViewType::None ? state.CurrentPopup : state.CurrentView);
  if (name == "None") name = Core::NameOf(state.CurrentHUD);
  return name;
}

class Album {
 public:
  Album(std::string folder, std::ostream& log) : _folder(std::move(folder)), _log(log) {
    std::filesystem::create_directories(_folder);
  }

  void Take(Driver& driver, const std::string& moment) {
    const std::string file = fmt::format("{}/{:02}-{}.png", _folder, ++_count, Slug(moment));
    driver.Shot(file);
    _log << "tour: " << file << '\n';
  }

  int Count() const { return _count; }

 private:
  std::string _folder;
  std::ostream& _log;
  int _count = 0;
};

// Every button that a tap reaches on this screen, pressed once each from the screen itself: the pages,
// popups and panels that they open.
void PressEveryButton(Driver& driver, Album& album, std::set<std::string>& seen) {
  const std::string home = ScreenName();
  for (const ButtonSpot& button : ReachableButtons(engine::PerRun<engine::Screen>().Height)) {
    if (!seen.insert(button.Path).second) continue;
    // Only where the button still stands after the last one was undone.
    bool isThere = false;
    for (const ButtonSpot& now : ReachableButtons(engine::PerRun<engine::Screen>().Height))
      isThere |= now.Path == button.Path;
    if (!isThere) continue;
    driver.Press(button.Path);
    driver.Settle();
    const std::string reached = ScreenName();
    if (reached != home && seen.insert("screen:" + reached).second)
      album.Take(driver, reached + " from " + button.Path);
    // Back to where the tour was, by the way a player would go.
    for (int tries = 0; tries < 3 && ScreenName() != home; ++tries) {
      driver.Back();
      driver.Settle();
    }
    if (ScreenName() != home) return;
  }
}

}  // namespace

int RunTour(const scene::GameOptions& options, const std::string& folder, std::ostream& log) {
  Album album(folder, log);
  scene::GameOptions game = options;
  game.App.WritableFolder.clear();
  {
    // A new player: the loading screen and the first level's tutorial.
    Driver driver(game);
    driver.Frames(20);
    album.Take(driver, "loading");
    driver.Settle();
    album.Take(driver, "first level " + ScreenName());
    if (Driver::Board()) {
      driver.Swipe(SwipeDirection::Left);
      driver.Settle();
      album.Take(driver, "first tutorial swipe");
    }
  }
  {
    // A returning player: home and everything that its buttons open.
    Driver driver(game, ReturningPlayer(ObstacleLevel));
    driver.Settle();
    album.Take(driver, "home");
    std::set<std::string> seen{"screen:" + ScreenName()};
    PressEveryButton(driver, album, seen);

    // A level with obstacles: the board, a slide caught halfway, and the skills' own screens.
    driver.Play(ObstacleLevel);
    driver.Settle();
    album.Take(driver, fmt::format("level {}", ObstacleLevel));
    driver.Swipe(SwipeDirection::Down);
    driver.Frames(MidSwipeFrames);
    album.Take(driver, "mid swipe");
    driver.Settle();
    album.Take(driver, "after swipe");
    driver.Back();
    driver.Settle();
    album.Take(driver, "back in a level: " + ScreenName());
    driver.Back();
    driver.Settle();
  }
  {
    // A win, at its moment and on the win screen.
    Driver driver(game, ReturningPlayer(3));
    SimplePlayer player(1);
    const LevelOutcome outcome = PlayLevel(driver, player, 3);
    album.Take(driver, outcome.Won ? "win screen" : "lost level 3");
  }
  {
    // A late level, played out: its board and how it ended.
    Driver driver(game, ReturningPlayer(LateLevel));
    driver.Settle();
    driver.Play(LateLevel);
    driver.Settle();
    album.Take(driver, fmt::format("level {}", LateLevel));
    SimplePlayer player(2);
    const LevelOutcome outcome = PlayLevel(driver, player, LateLevel);
    album.Take(driver, outcome.Won ? "late win" : "late level lost");
  }
  return album.Count();
}

}  // namespace playtest
