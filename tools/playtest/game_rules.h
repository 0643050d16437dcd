// The rules that must hold whatever the player does: the monkey checks them frame by frame and at rest.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "board/skill.h"

namespace Core {
class BoardController;
}

namespace playtest {

class Driver;

// Watches one game from the moment it is made. Each check answers the rule that broke, or nothing.
class GameRules {
 public:
  // Listens on the game's bus and log, which last as long as the driver's game does.
  explicit GameRules(Driver& driver);
  ~GameRules();
  GameRules(const GameRules&) = delete;
  GameRules& operator=(const GameRules&) = delete;

  // After every frame.
  std::optional<std::string> CheckFrame();
  // Once the game has settled.
  std::optional<std::string> CheckAtRest();

  // The largest counts seen so far, kept from the warm-up on to bound the rest.
  struct Counts {
    int Nodes = 0;
    int Tweens = 0;
    int Routines = 0;
    int Handlers = 0;
  };
  // Fixes the limits of the counts at a multiple of what has been seen up to now.
  void FreezeCountLimits();

 private:
  std::optional<std::string> CheckLog() const;
  std::optional<std::string> CheckInputLeadsOn() const;
  std::optional<std::string> CheckBoardAtRest() const;
  std::optional<std::string> CheckBalance() const;
  std::optional<std::string> FollowMoves(const Core::BoardController& board);
  std::optional<std::string> CheckSteps() const;
  std::optional<std::string> CheckSkills();
  std::optional<std::string> CheckCounts();

  Driver& _driver;
  Counts _seen;
  std::optional<Counts> _limits;
  // The balance before the first change that was heard.
  std::optional<std::int64_t> _startCoin;
  // As of the last frame.
  int _lastMoveCount = 0;
  int _lastStepEnds = 0;
  const void* _lastSnapshot = nullptr;
  // The counters of the level being played, which a new level replaces.
  const void* _levelCounters = nullptr;
  // The counted move whose step is under way, and the refills that it has made.
  int _unendedMoves = 0;
  int _refillsOfMove = 0;
  // New snapshots without a swipe.
  int _reshapes = 0;
  // As of the last rest.
  int _purchasesAtRest = 0;
  int _spendsAtRest = 0;
  int _buyMovesAtRest = 0;
  int _reshapesAtRest = 0;
  int _gainsAtRest = 0;
  std::map<Core::Skill, int> _paidAtRest;
  std::map<Core::Skill, int> _freeAtRest;
  // The counters of the level that was played at the last rest.
  const void* _boardAtRest = nullptr;
};

}  // namespace playtest
