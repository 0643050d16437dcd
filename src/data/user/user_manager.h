// The one writer of the player's record: it applies user-data actions, saves, and announces each change.
#pragma once

#include <optional>
#include <string>

#include "data/user/user_local_data.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace Core {

enum class UserDataAction;
struct GameStateEvent;
struct UserDataActionEvent;

class UserManager : public Component {
 public:
  // A copy; none until the state has become Initialzing. Read it with `.value()`, which throws then.
  std::optional<Core::UserLocalData> UserLocalData() const { return _userLocalData; }
  bool IsPassedNUX() const { return _userLocalData && _userLocalData->LevelIndex > 1; }
  int NUXIndex() const { return Require(_userLocalData, "the player's record").NUXIndex; }

  // Reaches the file with the next save.
  void SetTessikIp(const std::string& ip);
  // For a current level that the level file lacks. The level number that the player sees stays.
  void MoveToExistingLevel(int level);

  void LoadLocalUserData();
  // Throws when the record cannot be written; it then stays live, and the next save stores it.
  void SaveLocalUserData();

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;
  void OnDestroy() override;

 private:
  Core::UserLocalData& Record() { return Require(_userLocalData, "the player's record"); }

  // Saves, or says why it cannot, once until the record is on the disk again.
  void TrySave();
  void SayUnsaved(const std::string& reason);

  void OnGameStateChange(const GameStateEvent& event);
  void Dispatch(const UserDataActionEvent& event);
  void ChangeCoin(UserDataAction action, const std::string& query);
  void ChangeStar(UserDataAction action, const std::string& query);
  void ChangeLevel(UserDataAction action, const std::string& query);
  void ChangeNUXIndex(UserDataAction action, const std::string& query);
  void ChangeSetting(UserDataAction action, const std::string& query);

  std::optional<Core::UserLocalData> _userLocalData;
  // The record as it was last loaded or saved.
  std::optional<Core::UserLocalData> _storedData;
  bool _isUnsavedSaid = false;
  // Real time at which a record whose sync failed may be written again.
  double _nextRewriteTime = 0;
  Signal<UserDataAction, const std::string&> DispatchReducer;
};

}  // namespace Core
