#include "data/user/user_manager.h"

#include <limits>

#include "core/game_director.h"
#include "data/user/user_record_file.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/store/files.h"

namespace Core {
namespace {

// A stored counter can hold any value, so a sum stops at the end of its range.
template <class Counter>
void Add(Counter& counter, int amount) {
  using Limits = std::numeric_limits<Counter>;
  if (__builtin_add_overflow(counter, amount, &counter)) counter = amount > 0 ? Limits::max() : Limits::min();
}

}  // namespace

void UserManager::OnCreate() {
  GameDirector::Events().AddEventHandler<&UserManager::OnGameStateChange>(this);
  GameDirector::Events().AddEventHandler<&UserManager::Dispatch>(this);
  for (const auto reducer : {&UserManager::ChangeCoin, &UserManager::ChangeStar, &UserManager::ChangeLevel,
                             &UserManager::ChangeNUXIndex, &UserManager::ChangeSetting})
    DispatchReducer.Add(std::bind_front(reducer, this));
}

void UserManager::OnDestroy() {
  GameDirector::Events().RemoveEventHandler<&UserManager::Dispatch>(this);
  GameDirector::Events().RemoveEventHandler<&UserManager::OnGameStateChange>(this);
}

void UserManager::OnFrame() {
  if (!_userLocalData) return;
  // A record that failed to reach the disk could be lost to a power cut, so it counts as unsaved and is
  // written again; at most once a second, should the disk go on failing.
  if (engine::Clock::RealTime() >= _nextRewriteTime) {
    if (const std::optional<std::string> failure = UserRecordFile::SyncFailure()) {
      _nextRewriteTime = engine::Clock::RealTime() + 1;
      _storedData.reset();
      SayUnsaved(*failure);
      TrySave();
    }
  }
  if (_isUnsavedSaid && _storedData == _userLocalData && UserRecordFile::IsOnDisk()) _isUnsavedSaid = false;
}

void UserManager::OnAppPause(bool) {
  // Reloading must neither drop what is not saved yet, nor trade the live record for an older or a new one.
  const bool losesNothing = !_userLocalData || (_userLocalData == _storedData && UserRecordFile::Peek());
  if (losesNothing) LoadLocalUserData();
  TrySave();
}

void UserManager::SetTessikIp(const std::string& ip) { Record().TessikIP = ip; }

void UserManager::MoveToExistingLevel(int level) {
  Record().CurrentLevel = level;
  Record().LevelPlayCount = 0;
}

void UserManager::LoadLocalUserData() {
  _storedData = UserRecordFile::Load();
  _userLocalData = _storedData.value_or(Core::UserLocalData{});
}

void UserManager::SaveLocalUserData() {
  UserRecordFile::Save(Record());
  _storedData = _userLocalData;
}

void UserManager::TrySave() {
  // The game goes on with the live record whatever the disk does, and the next change or pause saves it.
  try {
    SaveLocalUserData();
  } catch (const StoreError& failure) {
    SayUnsaved(failure.what());
  }
}

void UserManager::SayUnsaved(const std::string& reason) {
  if (!std::exchange(_isUnsavedSaid, true))
    engine::Log::Error("The player's record stays unsaved for now: " + reason);
}

void UserManager::OnGameStateChange(const GameStateEvent& event) {
  if (event.State == GameState::Initialzing) LoadLocalUserData();
  if (event.State == GameState::Playing) Add(Record().LevelPlayCount, 1);
}

void UserManager::Dispatch(const UserDataActionEvent& event) {
  DispatchReducer(event.Action, event.QueryStr);
  TrySave();
  GameDirector::Events().HandleEvent(UserDataChangeCompeletedEvent{});
}

void UserManager::ChangeCoin(UserDataAction action, const std::string& query) {
  if (action != UserDataAction::ChangeCoin) return;
  const int amount = Query::GetInt("coin", query);
  Record().PreviousCoin = Record().Coin;
  Add(Record().Coin, amount);
}

void UserManager::ChangeStar(UserDataAction action, const std::string& query) {
  if (action == UserDataAction::ChangeStar) Add(Record().Star, Query::GetInt("star", query));
}

void UserManager::ChangeLevel(UserDataAction action, const std::string& query) {
  if (action != UserDataAction::ChangeLevel) return;
  const int level = Query::GetInt("level", query);
  Core::UserLocalData& record = Record();
  record.LevelPlayCount = 0;
  if (record.LevelIndex == Core::UserLocalData::NoLevelChosen)
    record.LevelIndex = level;
  else if (level != record.CurrentLevel)
    Add(record.LevelIndex, 1);
  record.CurrentLevel = level;
}

void UserManager::ChangeNUXIndex(UserDataAction action, const std::string& query) {
  if (action == UserDataAction::ChangeNUXIndex) Record().NUXIndex = Query::GetInt("nux", query);
}

void UserManager::ChangeSetting(UserDataAction action, const std::string& query) {
  if (action != UserDataAction::ChangePlayerSetting) return;
  Record().PlayerSetting = {Query::GetBool("soundSetting", query), Query::GetBool("musicSetting", query)};
}

}  // namespace Core
