// The whole game without a window, on a level drawn for the test, with the in-level HUD at hand and the
// coin grants and UI actions that were posted.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/skill.h"
#include "core/events/events.h"
#include "data/definitions/level_definition.h"
#include "playtest/driver.h"
#include "ui/hud/game_play_hud.h"

namespace hud_test {

// One ChangeCoin, as posted.
struct Grant {
  int Coins = 0;
  std::string Source;
};

class HudGame : public testing::Test {
 public:
  static Core::GamePlayHUD& Hud();
  static int Charges(Core::Skill skill);

 protected:
  // `prepare` may put files into the player's folder before the game starts.
  explicit HudGame(const std::optional<Core::UserLocalData>& record = playtest::ReturningPlayer(1),
                   const std::function<void(const std::string& folder)>& prepare = {});
  ~HudGame() override;

  // Plays a level of the test's own: rows of the level files' symbols apart by " / ", and further lines of
  // its source apart by ";". Nothing drops unless the settings say so. `change` may alter what the source
  // cannot say.
  void Play(std::string_view picture, std::string_view settings,
            const std::function<void(Core::LevelDefinition&)>& change = {});
  playtest::Driver& Game() { return _driver; }

  // A press on a button that a tap would reach now, named by the end of its path, and what follows.
  void Press(const std::string& ending);
  bool CanPress(const std::string& ending) const;
  // The buttons that a tap would reach now, for messages.
  static std::string Reachable();

  std::vector<Grant> Grants(std::string_view source) const;
  // The queries of that action posted since the level began.
  std::vector<std::string> Posted(Core::UIAction action) const;
  // The names of the analytics events posted since the game started, or since the last Play.
  static std::vector<std::string> Reported();

 private:
  playtest::Driver _driver;
  int _levels = 0;
};

}  // namespace hud_test
