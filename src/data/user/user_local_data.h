// The player's record: progress, coins and settings.
#pragma once

#include <cstdint>
#include <string>

#include "core/prelude.h"

namespace Core::inline GameTypes {

struct PlayerSetting {
  bool IsSoundOn = true;
  bool IsMusicOn = true;

  bool operator==(const PlayerSetting&) const = default;
};

struct UserLocalData {
  static constexpr int NoLevelChosen = -100;

  // The address of the developer's log viewer.
  std::string TessikIP = "localhost";
  // The number of finished tutorials.
  int NUXIndex = 0;
  // The key of the level definition that the player is on.
  int CurrentLevel = 1;
  // The level number that the player sees. It keeps rising when play goes back to an older definition.
  int LevelIndex = NoLevelChosen;
  // How often the current level was started.
  int LevelPlayCount = 0;
  std::int64_t Coin = 20000;
  // The balance before its last change.
  std::int64_t PreviousCoin = 0;
  int Star = 0;
  Core::PlayerSetting PlayerSetting;

  UserLocalData Clone() const { return *this; }
  bool operator==(const UserLocalData&) const = default;
};

}  // namespace Core::inline GameTypes
