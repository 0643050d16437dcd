// The flow of a level (start, pause, win, lose, advance), and the timing that every animation shares.
#pragma once

#include <map>
#include <string>

#include "core/game_const.h"
#include "data/definitions/level_control_data.h"
#include "engine/render/camera.h"

namespace Core {

class BoardController;
class SpawnManager;

class GameController : public Component {
 public:
  // Set by the scene.
  Handle<Camera> _uICamera;
  Handle<Camera> _gameCamera;
  float _gameSpeed = 1;
  float _uiAnimSpeed = 0;
  Easing _easeType = Easing::Unset;
  Easing _mergeEaseType = Easing::Unset;
  int _mergeObjSortOrder = 0;
  Core::LevelControlData _levelControlData;
  int _winValue = 0;
  float _objScaleratio = 1;
  int _moveReward = 0;

  // The time units, in seconds, and the curves of the director's controller; built-in values without one.
  static float GameSpeed();
  static float UIAnimSpeed();
  static Easing MergeEaseType();
  Easing EaseType() const;

  Handle<Camera> UICamera() const { return _uICamera; }
  Handle<Camera> GameCamera() const { return _gameCamera; }
  float ObjScaleratio() const { return _objScaleratio; }
  // Read by nothing: the pieces take their order from their views. Kept with the other scene values.
  int MergeObjSortOrder() const { return _mergeObjSortOrder; }
  Core::SpawnManager& SpawnManager() const;
  Core::BoardController& BoardController() const;

  // 1 while the director is not valid.
  int CurrentLevel() const;
  bool IsPause() const { return _isPause; }
  bool IsWin() const { return _isWin; }
  // Called by nothing in code, as the writer that pairs with IsWin for the scene's controls.
  void SetIsWin(bool isWin) { _isWin = isWin; }

  // Pays the current level's entry cost and starts it. With too few coins the shop opens instead.
  void PlayGame();
  // Makes `level` the current one and starts it without charge.
  void PlayGameAtLevel(int level);
  // Moves the player's record on and starts nothing. After the last level, play goes on from the middle.
  void GoNextLevel();
  // Only the first call after a level start counts.
  void Win();
  void Lose();
  void PauseGame() { _isPause = true; }
  void ResumeGame() { _isPause = false; }
  // Called by nothing in code; a control authored in the scene may be bound to it.
  void GameOver() { _isPause = true; }

  // Where collected goals fly to, by the name of the goal's sprite.
  static const std::map<std::string, Vec2>& GoalsPositions();
  static void UpdateGoalsPosition(const std::string& id, Vec2 pos);

  // Dynamic difficulty: a working copy of the refill control that swings with the level number.
  const Core::LevelControlData& LevelControlData() const { return _levelControlData; }
  const Core::LevelControlData& CurLVControlData() const { return _curLVControlData; }
  void SetCurLVControlData(Core::LevelControlData data) { _curLVControlData = std::move(data); }
  static float CalculateStep(int level) { return (level - 1) * 0.5f; }
  void UpdateLevelControlData(float step);
  void UpdateBaseLevelControlData(const Core::LevelControlData& data);
  int WinValue() const { return _winValue; }
  void SetWinValue(int value) { _winValue = value; }
  bool CheckIsWin(int objValue) const { return objValue >= _winValue; }

 protected:
  void OnCreate() override { _curLVControlData = _levelControlData; }

 private:
  void InnerPlayGame();
  int GetNextLevel() const;

  bool _isWin = false;
  bool _isPause = true;
  Core::LevelControlData _curLVControlData;
};

}  // namespace Core
