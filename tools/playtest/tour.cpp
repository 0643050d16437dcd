#include "playtest/tour.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>

#include "core/game_director.h"
#include "engine/platform/screen.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/per_run.h"
#include "playtest/buttons.h"
#include "playtest/driver.h"
#include "playtest/level_run.h"
#include "playtest/tour_hud.h"
#include "ui/gui_manager.h"

namespace playtest {
namespace {

// A level with obstacles, when the campaign is that long.
constexpr int ObstacleLevel = 12;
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

std::set<std::string> ButtonPaths() {
  std::set<std::string> paths;
  for (const ButtonSpot& button : ReachableButtons(engine::PerRun<engine::Screen>().Height))
    paths.insert(button.Path);
  return paths;
}

// The way back that a player would take: a closing button, else the back key.
constexpr const char* Closers[] = {"/Close", "/Back", "/Cancel", "/No"};

bool IsCloser(const std::string& path) {
  return std::ranges::any_of(Closers, [&](const char* ending) { return path.ends_with(ending); });
}

// How a game reaches the screen to look at: the record to start from, what to do first, and the buttons to
// press from there.
struct Way {
  Core::UserLocalData Record;
  std::function<void(Driver&)> Start;
  std::vector<std::string> Presses;
};

// Each look begins a game of its own, so that every button is pressed on the screen as it first was.
class Explorer {
 public:
  Explorer(const scene::GameOptions& game, Album& album, std::ostream& log)
      : _game(game), _album(album), _log(log) {}

  // Presses every button of the screen at the end of `way`, and pictures what each new one opens, down to
  // `depth` presses further.
  void Explore(const Way& way, int depth) {
    std::set<std::string> here;
    std::string hereName;
    {
      Driver driver(_game, way.Record);
      Follow(driver, way);
      here = ButtonPaths();
      hereName = ScreenName();
    }
    for (const std::string& path : here) {
      if (IsCloser(path) || !_pressed.insert(Joined(here) + " " + path).second) continue;
      Way further = way;
      further.Presses.push_back(path);
      try {
        Driver driver(_game, way.Record);
        Follow(driver, further);
        const std::set<std::string> reached = ButtonPaths();
        if (reached == here && ScreenName() == hereName) continue;
        const std::string name = NameOfChange(here, reached);
        _log << "tour: " << path << " leads to " << name << '\n';
        if (!_seen.insert(name).second) continue;
        _album.Take(driver, name + " from " + path);
      } catch (const DriverError& failure) {
        _log << "tour: " << path << " led nowhere: " << failure.what() << '\n';
        continue;
      }
      if (depth > 1) Explore(further, depth - 1);
    }
  }

 private:
  static std::string Joined(const std::set<std::string>& paths) {
    std::string joined;
    for (const std::string& path : paths) joined += path + ";";
    return joined;
  }

  static void Follow(Driver& driver, const Way& way) {
    driver.Settle();
    if (way.Start) way.Start(driver);
    for (const std::string& path : way.Presses) {
      driver.Press(path);
      driver.Settle();
    }
  }

  // The screen, and the panel that holds the first button that the press brought.
  static std::string NameOfChange(const std::set<std::string>& before, const std::set<std::string>& after) {
    std::string name = ScreenName();
    for (const std::string& added : after) {
      if (before.contains(added)) continue;
      return name + " " + added.substr(0, added.rfind('/'));
    }
    return name;
  }

  const scene::GameOptions& _game;
  Album& _album;
  std::ostream& _log;
  std::set<std::string> _pressed;
  std::set<std::string> _seen;
};

int TourAt(const scene::GameOptions& options, const std::string& folder, std::ostream& log) {
  Album album(folder, log);
  scene::GameOptions game = options;
  game.App.WritableFolder.clear();
  int levels = 0;
  {
    // A new player: the loading screen and the first level's tutorial.
    Driver driver(game);
    driver.Frames(20);
    album.Take(driver, "loading");
    driver.Settle();
    levels = CountLevels();
    album.Take(driver, "first level " + ScreenName());
    if (Driver::Board()) {
      driver.Swipe(SwipeDirection::Left);
      driver.Settle();
      album.Take(driver, "first tutorial swipe");
    }
  }
  if (levels == 0) throw DriverError("the game has no levels to tour");
  const int obstacleLevel = std::min(ObstacleLevel, levels);
  Explorer explorer(game, album, log);
  {
    // A returning player: home and everything that its buttons open.
    Driver driver(game, ReturningPlayer(obstacleLevel));
    driver.Settle();
    album.Take(driver, "home");
  }
  explorer.Explore({ReturningPlayer(obstacleLevel)}, 2);
  {
    // A level with obstacles: the board, a slide caught halfway, the skills and the way out.
    Driver driver(game, ReturningPlayer(obstacleLevel));
    driver.Settle();
    driver.Play(obstacleLevel);
    driver.Settle();
    album.Take(driver, fmt::format("level {}", obstacleLevel));
    // The swipe with the most merges, caught as its pieces slide.
    driver.Swipe(SimplePlayer(1).Choose(LookAtBoard()));
    driver.Frames(MidSwipeFrames);
    album.Take(driver, "mid swipe");
    driver.Settle();
    // A skill that asks first, and one that acts at once, each caught in the middle.
    const std::set<std::string> before = ButtonPaths();
    driver.Press("HUDPlay/Controls/Skills/Shuffle");
    driver.Settle();
    for (const std::string& path : ButtonPaths()) {
      if (before.contains(path) || IsCloser(path)) continue;
      driver.Press(path);
      driver.Frames(MidSwipeFrames);
      album.Take(driver, "shuffle under way");
      break;
    }
    driver.Settle();
    driver.Press("HUDPlay/Controls/Skills/FiveMove");
    driver.Frames(MidSwipeFrames * 3);
    album.Take(driver, "five more moves under way");
    driver.Settle();
    driver.Back();
    driver.Settle();
    album.Take(driver, "back in a level: " + ScreenName());
  }
  {
    // A player who cannot pay for the next level.
    Core::UserLocalData poor = ReturningPlayer(obstacleLevel);
    poor.Coin = 0;
    Driver driver(game, poor);
    driver.Settle();
    driver.Press("Home/Start/Play");
    driver.Settle();
    driver.Press("PopupLevelInfo/Body/Play");
    driver.Settle();
    album.Take(driver, "no coins for a level: " + ScreenName());
  }
  // Everything that the buttons of a level open.
  explorer.Explore({ReturningPlayer(obstacleLevel),
                    [&](Driver& driver) {
                      driver.Play(obstacleLevel);
                      driver.Settle();
                    }},
                   3);
  // The moments that no button opens: cards, guides, the count of a win and the tutorials.
  TourLevelMoments(game, obstacleLevel,
                   [&](Driver& driver, const std::string& moment) { album.Take(driver, moment); });
  {
    // A win, at its moment and on the win screen.
    Driver driver(game, ReturningPlayer(1));
    SimplePlayer player(1);
    const LevelOutcome outcome = PlayLevel(driver, player, 1);
    album.Take(driver, outcome.Won ? "win screen" : "first level lost");
  }
  {
    // The last level, played out: its board and how it ended.
    Driver driver(game, ReturningPlayer(levels));
    driver.Settle();
    driver.Play(levels);
    driver.Settle();
    album.Take(driver, fmt::format("level {}", levels));
    SimplePlayer player(2);
    const LevelOutcome outcome = PlayLevel(driver, player, levels);
    album.Take(driver, outcome.Won ? "last level won" : "last level out of moves");
  }
  return album.Count();
}

}  // namespace

int RunTour(const scene::GameOptions& options, const std::string& folder, std::ostream& log) {
  using scene::ScreenRange;
  int pictures = TourAt(options, folder, log);
  // The corners of the range that the game lays out on: the narrowest, the squattest and the smallest.
  const std::pair<int, int> extremes[] = {
      {540, ScreenRange::TallestFor(540)},
      {960 * ScreenRange::SquattestWidth / ScreenRange::SquattestHeight, 960},
      {ScreenRange::SmallestWidth, ScreenRange::ShortestFor(ScreenRange::SmallestWidth)}};
  for (const auto& [width, height] : extremes) {
    scene::GameOptions sized = options;
    sized.App.Width = width;
    sized.App.Height = height;
    pictures += TourAt(sized, fmt::format("{}/{}x{}", folder, width, height), log);
  }
  return pictures;
}

}  // namespace playtest
