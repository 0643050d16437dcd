#include "playtest/monkey.h"

#include <fmt/format.h>

#include <deque>
#include <memory>
#include <ostream>
#include <random>

#include "board/board_controller.h"
#include "engine/platform/clock.h"
#include "engine/platform/screen.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/per_run.h"
#include "playtest/buttons.h"
#include "playtest/driver.h"
#include "playtest/game_rules.h"

namespace playtest {
namespace {

// Thrown from inside a frame to stop the run where the rule broke.
struct Broken {
  std::string Rule;
};

// The share of the run during which the counts of nodes, tweens, routines and handlers only set their bounds.
constexpr double WarmUpShare = 0.1;
constexpr std::int64_t ShortestWarmUp = 600;
// How many deeds a fault report recalls.
constexpr std::size_t RecentDeeds = 12;

class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : _random(seed) {}

  // One random deed, followed by a random number of frames.
  void Act(Driver& driver) {
    const auto& screen = engine::PerRun<engine::Screen>();
    const auto anywhere = [&] {
      return engine::Vec2{Uniform(0, screen.Width - 1), Uniform(0, screen.Height - 1)};
    };
    const auto point = [](engine::Vec2 at) { return fmt::format("{:.0f} {:.0f}", at.x, at.y); };
    try {
      const int roll = Roll(100);
      if (roll < 35) {
        const auto direction = static_cast<SwipeDirection>(Roll(4));
        Remember(fmt::format("swipe {}", NameOf(direction)));
        driver.Swipe(direction);
      } else if (roll < 60) {
        const auto buttons = ReachableButtons(screen.Height);
        if (!buttons.empty()) {
          const ButtonSpot& button = buttons[Roll(static_cast<int>(buttons.size()))];
          Remember("press " + button.Path);
          driver.Tap(button.Center);
        }
      } else if (roll < 72) {
        if (auto* board = Driver::Board()) {
          const int row = Roll(board->BoardSize()), col = Roll(board->BoardSize());
          Remember(fmt::format("tap-cell {} {}", row, col));
          driver.TapCell(row, col);
        }
      } else if (roll < 84) {
        const engine::Vec2 at = anywhere();
        Remember("tap " + point(at));
        driver.Tap(at);
      } else if (roll < 94) {
        const engine::Vec2 from = anywhere(), to = anywhere();
        Remember("drag " + point(from) + " " + point(to));
        driver.Drag(from, to);
      } else {
        Remember("pause");
        driver.SetPaused(true);
        driver.Frames(Roll(30));
        driver.SetPaused(false);
      }
    } catch (const DriverError&) {
      // Nothing to swipe on, for one: the deed is simply not done.
    }
    const int frames = Roll(3) == 0 ? 0 : Roll(40);
    Remember(fmt::format("frames {}", frames));
    driver.Frames(frames);
  }

  // The last deeds, oldest first, one a line.
  std::string Recent() const {
    std::string recent;
    for (const std::string& deed : _recent) recent += "\n  " + deed;
    return recent;
  }

  bool ShouldSettle() { return Roll(10) < 4; }

 private:
  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(_random); }
  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }

  void Remember(std::string deed) {
    if (_recent.size() == RecentDeeds) _recent.pop_front();
    _recent.push_back(std::move(deed));
  }

  std::mt19937_64 _random;
  std::deque<std::string> _recent;
};

// A game and the rules that watch it, made again when the player quits.
struct Session {
  explicit Session(const scene::GameOptions& game) : Game(game), Rules(Game) {
    Game.WatchFrames([this] {
      if (auto broken = Rules.CheckFrame()) throw Broken{*broken};
    });
  }

  Driver Game;
  GameRules Rules;
};

}  // namespace

std::optional<MonkeyFault> RunMonkey(const MonkeyPlan& plan, std::ostream& log) {
  scene::GameOptions game = plan.Game;
  game.App.Seed = plan.Seed;
  // One folder for the whole run, so that a game made again after a quit plays on.
  std::unique_ptr<engine::TempFolder> folder;
  if (game.App.WritableFolder.empty()) {
    folder = std::make_unique<engine::TempFolder>();
    game.App.WritableFolder = folder->Path();
  }
  Monkey monkey(plan.Seed);
  const std::int64_t warmUp = std::max<std::int64_t>(ShortestWarmUp, plan.Frames * WarmUpShare);
  // The frames of the games that were quit before this one.
  std::int64_t earlier = 0, total = 0, deeds = 0, rests = 0;
  bool isWarm = false;
  const auto played = [&] { return earlier + engine::Clock::FrameCount(); };
  while (earlier < plan.Frames) {
    auto session = std::make_unique<Session>(game);
    try {
      session->Game.Settle();
      while (played() < plan.Frames) {
        monkey.Act(session->Game);
        ++deeds;
        if (!monkey.ShouldSettle()) continue;
        session->Game.Settle();
        ++rests;
        if (!isWarm && played() >= warmUp) {
          session->Rules.FreezeCountLimits();
          isWarm = true;
        }
        if (auto broken = session->Rules.CheckAtRest()) throw Broken{*broken};
      }
    } catch (const Broken& broken) {
      return MonkeyFault{plan.Seed, played(), broken.Rule, monkey.Recent()};
    } catch (const DriverError& failure) {
      if (!engine::Application::ExitCode())
        return MonkeyFault{plan.Seed, played(), failure.what(), monkey.Recent()};
    }
    total = played();
    if (total >= plan.Frames) break;
    log << "monkey: the game quit at frame " << total << "; it starts again\n";
    session.reset();
    earlier = total;
  }
  log << "monkey: seed " << plan.Seed << ": " << total << " frames, " << deeds << " deeds, " << rests
      << " rests; every rule held\n";
  return std::nullopt;
}

}  // namespace playtest
