// The board of the level being played: swipes, refills, goals, undo and skills.
#pragma once

#include <array>
#include <deque>
#include <memory>

#include "board/board_object.h"
#include "board/board_state.h"
#include "board/board_step.h"
#include "board/cell_object.h"
#include "board/collected_obj.h"
#include "board/game_stats.h"
#include "core/assets/core_asset_ref.h"
#include "data/definitions/cell_size.h"

namespace Core {

enum class BoardAction;
struct BoardActionEvent;
class AbilityHandler;

// Its sources are the files of board/controller, one for each concern.
class BoardController : public Component {
 public:
  static constexpr float OrthographicSizeDefault = 5.5f;
  static constexpr float GameBaseWidth = 6.1875f;
  static constexpr float DefaultMaginTop = 0.85f;
  // The parameter of board action MoveCompleted that ends a step without a refill: a step that no tween of
  // its own ends, and the HUD's effects of bought moves and granted coins, once they have landed.
  static constexpr const char* StepEndedByRoutine = "isFillRandom=false";

  // Set by the scene.
  Handle<engine::Node> _boardBg;
  CoreAssetRef _selectedFxPref;
  std::vector<Handle<SpriteView>> _cellFlashingObj;

  // --- The level.

  void PlayGame();
  // The player's current level. It is replaced by every change of the player's record.
  static std::shared_ptr<const Core::LevelDefinition> LevelDefinition();
  static BoardDefinition Definition();
  static bool IsInsideBoard(int row, int col);
  static GameStats Stats();
  // The largest value on the board at the last refresh.
  static int MaxBoardObjValue();
  int GetMoveLeft() const;

  bool CanMove() const { return _canMove; }
  void SetCanMove(bool canMove) { _canMove = canMove; }
  // A swipe, a skill, an undo or a shuffle has begun and not yet ended.
  bool IsStepUnderWay() const { return _step.IsUnderWay(); }
  // A skill has been cast and waits for a choice or a confirmation; it is not paid for yet.
  bool IsAwaitingPlayer() const { return _step.IsAwaitingPlayer(); }
  int QueuedSwipeCount() const { return static_cast<int>(_moves.size()); }

  // --- What stands on it. The lookups throw for a cell outside the board.

  // The side of the board that was built last; 0 before the first level.
  int BoardSize() const { return _boardObjs.Size(); }
  BoardObject& GetBoardObjectAt(int row, int col) const { return ObjectAt({row, col}); }
  CellObject& GetCellAt(int row, int col) const { return *_cells[{row, col}]; }
  EnviromentObj& GetEnviromentObjAt(int row, int col) const { return *_enviromentObjs[{row, col}]; }
  // The plain pieces: row by row, and from the largest value down.
  std::vector<Handle<BoardObject>> GetBoardObjs() const;
  std::vector<Handle<BoardObject>> GetOrderingBoardObjs() const;
  Vec2 GetRandomCellPos() const;
  // Null before the first level, and when there is no earlier snapshot.
  const BoardState* CurrentState() const { return _boardState.get(); }
  const BoardState* PreviousState() const;
  bool IsAllBoardObjectEmpty() const { return GetBoardObjs().empty(); }
  bool IsNonMovable() const;

  // --- Goals.

  const std::vector<GoalDefinition>& CurrentGoalData() const { return _currentGoalData; }
  std::vector<GoalDefinition> CloneGoalData() const { return _currentGoalData; }
  // Every goal is met; the first goal flight to land wins the level.
  bool IsWaitingWin() const { return _isWaitingWin; }
  void SetIsWaitingWin(bool isWaitingWin) { _isWaitingWin = isWaitingWin; }

  // --- Skills. They are cast through board action Ability, whose query they receive.

  void Undo(BoardAction action, const std::string& query);
  void Swap(BoardAction action, const std::string& query);
  void Shuffle(BoardAction action, const std::string& query);
  void GainOne(BoardAction action, const std::string& query);
  void FiveMove(BoardAction action, const std::string& query);
  void AddCoin(BoardAction action, const std::string& query);
  // Abandons a skill that waits for the player. A step that is past that point goes on.
  void CancelSkill();
  // How often the skill was bought in this level; -1 for Skill::None.
  int GetPaidSkillStats(Skill skill) const;
  static bool IsNotUseTutorial();

  // --- Layout and sprites.

  // The centre of the top left cell. Widens the cameras when the screen is too narrow.
  static Vec2 CalculateStartPosition(float boardWidth, float cellSize);
  static Vec2 CenterToCamera();
  static void SetupBgBoard(engine::Node& bg, const Sprite* sp, float cellSize);
  static int GetSpriteIndexByValue(int value);
  static const Sprite* GetMergeSpriteByValue(int value);
  static const Sprite* GetObstacleSprite(const std::string& name, int value);
  // The footprint of an object, without its root.
  static std::vector<Cell> GetCellsBySize(CellSize size, Cell rootCell);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  BoardObject& ObjectAt(Cell cell) const { return *_boardObjs[cell]; }
  bool IsEmptyAt(Cell cell) const { return _boardObjs.Contains(cell) && ObjectAt(cell).IsEmpty(); }
  static void SetMaxBoardObjValue(int value);
  static Cell CellIn(const std::string& query);
  void Dispatch(const BoardActionEvent& event);
  void ForgetLastLevel();

  // steps.cpp
  // Both tweens are counted: the step waits for them.
  Tween MoveObjectTo(BoardObject& obj, Vec2 destination, bool isFillRandom);
  Tween ScaleObject(BoardObject& obj, float from, float to, bool isFillRandom, int loop = 0);
  Tween CountForStep(const Tween& tween, bool isFillRandom);
  // `isFillRandom` is the query's parameter as it is to be written.
  void ReportStepEnded(const std::string& isFillRandom);
  // Ends nothing while a step is under way; on an idle board it ends a step.
  static void PostMoveCompleted(const std::string& isFillRandom);
  // Lifts the hold of the step and ends its routine. The step ends now, or after the last of its tweens.
  void ReleaseStep();
  void OnMovedComplete(BoardAction action, const std::string& query);
  void OnDispatchComplete();

  // layout.cpp
  void GenerateBoard();
  void InitCell(int row, int col, const Sprite* rowElvenCellBg, const Sprite* rowOddCellBg, Vec2 pos,
                Vec2 cellSizeVector, const CellDefinition& cellDef);
  void InitBoardObj(int row, int col, Vec2 pos, Vec2 cellSizeVector, float cellSize,
                    const CellDefinition& cellDef);
  void InitEnviromentObj(int row, int col, const CellDefinition& cellDef);

  // swipes.cpp
  bool IsOpenForSwipes() const;
  void HandleMove(BoardAction action, const std::string& query);
  void ResolveSwipe(BoardMove move);
  std::optional<Cell> Slide(BoardObject& mover, BoardMove move);
  Cell FindNextEmptyCell(const BoardObject& mover, Cell from, BoardMove move) const;

  // refresh.cpp
  void RefreshAfterSwipe();
  std::vector<Cell> FillRandomMergeObjects(bool isInit);
  std::vector<Cell> GetUnfillCells() const;
  void SetupBoardObjs(int objId, Cell cell, bool isInit);
  void RefillBareBoard();
  void AfterMoveObj();
  void OnMovedRefresh();
  void ResetMergeObjs();
  void ResetMergeObj(Cell cell);
  void CheckAndRemoveObjHaveIdHigherThanGoalsOrTarget(Cell cell);
  void FillRandomAnim(Cell cell);

  // obstacles.cpp
  std::vector<Cell> GetAdjcentCell(Cell cell, bool isFour) const;
  void EmptyObstacleMergeAt(BoardAction action, const std::string& query);
  void EmptyObstacleByMergeAt();
  void EmptyObj();
  void EmptyBoardObj(Cell cell);
  void DestroyNearBy(BoardAction action, const std::string& query);
  static void SpawnObjSelfDestroyFx(const std::string& fxName, Vec2 pos);

  // stuck_board.cpp
  bool IsAnyEmptyCellOnBorder() const;
  bool CanMoveToDirection(int deltaCol, int deltaRow) const;
  bool CanShuffleFreeBoard() const;
  void ShuffleIfStuck();
  Routine AutoShuffle();

  // goals.cpp
  void SetupCurrentGoals();
  void FindIdMaxOfGoals();
  int GetGoalIndexByTypeId(GoalType type, int id) const;
  bool CheckGoalInternal(int id, Cell cell, GoalType goalType, int count);
  void CheckGoalMergeAt(BoardAction action, const std::string& query);
  void CollectEnviromentObj(Cell cell);
  void CollectDebuff(BoardAction action, const std::string& query);
  void CollectedObj();
  void UpdateBoardStateAfterCollectGoal(const Core::CollectedObj& item);
  void CheckWinLose();
  void SendGoalChangeEvent() const;

  // history.cpp
  void TakeSnapshot(BoardMove move = {}, std::vector<Cell> randomCells = {});
  void AddSnapshotToHistory();
  void WriteToSnapshot(Cell cell);
  Routine StartUndoAnim(std::shared_ptr<const BoardState> curState);
  void SendBackToSources(Cell cell, const BoardState& after, std::vector<Cell>& claimed);
  BoardObject& GetTmpEmptyBoardObj(Vec2 position, Vec2 scale, const BoardObjectData& data);
  void CleanTmpObj();

  // skills.cpp
  static Core::AbilityHandler& AbilityHandler();
  void HandleCastSkill(BoardAction action, const std::string& query);
  void HandleListenSkill(BoardAction action, const std::string& query);
  void LockForSkill(bool isConfirmed);
  bool PayForWaitingSkill(int skillId, bool fromCard);
  bool ProcessPurchaseSkill(int skillId, bool fromCard);
  void UpdateFreeSkillStats(Skill skill);
  void UpdatePaidSkillStats(Skill skill);
  Routine IESwapCasting(bool fromcard);
  Routine IEGainOneCasting(bool fromcard);
  Routine IEShuffleCasting(bool fromCard, bool isAutoShuffle);
  Routine FinishSelectionSkill();

  // selection.cpp
  WorldRaycaster& RayCaster();
  Routine LoadSelectionMarker();
  static void PostHighlight(bool isOn);
  void BeginSelection();
  void SelectObj(BoardAction action, const std::string& query);
  void SelectCell(const CellObject& tile);
  void RestSelectionMarker();
  void ClearSelectedUI();
  void ShowSwapHand();
  void ShowGainOneHand();
  void PointHandAt(const BoardObject& piece);
  void DespawnHand();
  void SelfDespawnHandAndDataTutorialSkill();

  Signal<BoardAction, const std::string&> DispatchReducer;

  Grid<Handle<CellObject>> _cells;
  Grid<Handle<BoardObject>> _boardObjs;
  Grid<Handle<EnviromentObj>> _enviromentObjs;
  LevelControlData _levelControlData;
  GameStats _stats;

  BoardStep _step;
  // Set while the end of one of the step's own tweens is being reported.
  bool _isReportingStepTween = false;
  bool _canMove = true;
  std::deque<BoardMove> _moves;
  BoardMove _lastMove;
  // The cells next to this swipe's merges, each once.
  std::vector<Cell> MergeAtCells;
  // The obstacles that wore out in this swipe: kind and root cell, one for a kind.
  std::vector<std::pair<int, Cell>> _emptyIds;

  std::shared_ptr<BoardState> _boardState;
  std::vector<std::shared_ptr<BoardState>> _history;
  // Stand-ins for animations; they go back to their pool when the step ends.
  std::vector<Handle<BoardObject>> _tmpBoardObjs;

  std::vector<GoalDefinition> _currentGoalData;
  std::vector<Core::CollectedObj> _collecttedIds;
  bool _isWaitingWin = false;
  // Plain pieces of a later kind than this are of no use to any goal, and are removed.
  int _idMaxOfGoals = 0;

  bool _isSkillListening = false;
  bool _isOkCastSkill = false;
  std::vector<Handle<BoardObject>> _selectedObjs;
  Handle<engine::Node> _selectedFx;
  Handle<WorldRaycaster> _rayCaster;
  std::vector<Tween> _tweenNeedToBeKillWhenDone;
  Handle<ObjectToPool> _handTutorial;
  std::array<Handle<BoardObject>, 2> _boardObjMergedForTut;
};

}  // namespace Core
