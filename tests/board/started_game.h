// The whole game without a window, started up to its home page, with a record of the UI actions posted.
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/user/user_local_data.h"
#include "playtest/driver.h"
#include "support/ui_action_log.h"

namespace board_test {

using support::UIActionLog;

class StartedGame : public testing::Test {
 protected:
  explicit StartedGame(scene::GameOptions options = {});
  ~StartedGame() override;

  void Step(int frames = 1) { _driver.Frames(frames); }
  engine::Application& App() { return _driver.App(); }
  // A fresh copy.
  static Core::UserLocalData Record();
  // Through the player's record, as every coin change goes.
  static void SetCoins(std::int64_t coins);

  // The queries of that action posted since they were last taken.
  std::vector<std::string> TakePosted(Core::UIAction action);
  void ForgetPosted();

 private:
  playtest::Driver _driver;
  engine::Handle<UIActionLog> _log;
};

}  // namespace board_test
