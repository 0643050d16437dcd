// Plays a level written for a test, in the level files' own words, on a game that has settled.
#pragma once

#include <string>

#include "pack/project_content.h"
#include "playtest/driver.h"

namespace playtest {

inline void PlayOwnLevel(Driver& driver, const std::string& source) {
  // Beyond the campaign, so that no shipped level stands in for it.
  constexpr int Level = 1000;
  pack::WriteLevelFile(driver.DataFolder(), {{Level, pack::ParseLevel(source)}});
  driver.Play(Level);
  driver.Settle();
}

}  // namespace playtest
