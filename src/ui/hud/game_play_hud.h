// The display over a running level: counters, meters, skills, combo cards and the count of a win.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "data/user/user_local_data.h"
#include "engine/anim/state_machine.h"
#include "ui/hud/card_item.h"
#include "ui/hud/goal_widget.h"
#include "ui/hud/skill_btn.h"
#include "ui/hud/target_widget.h"
#include "ui/view.h"
#include "ui/win/coin_flights.h"

namespace Core {

class BoardObject;
struct BoardActionEvent;
struct OnRemoteConfigReadyEvent;
struct TouchActionEvent;
struct UIActionEvent;

// It never changes the board or the skill inventory itself: it posts actions and animates the answers.
class GamePlayHUD : public View {
 public:
  // The pools that it draws from, besides "x2" to "x5" for the combo words.
  static constexpr const char* GoalObjName = "GoalObj";
  static constexpr const char* TargetObjName = "TargetObj";
  static constexpr const char* HandPointerName = "HandTutorialUIFx";
  static constexpr const char* ComboFxName = "ComboFx";
  static constexpr const char* CollectWinCoinTailObjName = "CountNumberTail";
  static constexpr const char* CollectWinCoinExplodeObjName = "CountNumberExplode";

  // Set by the scene.
  Handle<engine::Node> _targetHolder;
  Handle<engine::Node> _goalHolder;
  Handle<Label> _moveCount;
  Handle<Button> _btnShowSetting;
  Handle<SkillBtn> _btnBuyMoreMove;
  Handle<SkillBtn> _btnShuffle;
  Handle<SkillBtn> _btnSwap;
  Handle<SkillBtn> _btnGainOneLevel;
  Handle<Image> _comboProcess;
  Handle<Image> _starRewardProcess;
  // One for each mark of the bar, in its order. Each grows once the bar has passed its mark.
  std::vector<Handle<engine::Node>> _rewardStars;
  // Takes the triggers "ShowSetting", "ShowMoreMove", "CloseMoreMove" and "Idle".
  Handle<StateMachine> _anim;
  Handle<Button> _settingOverlay;
  // The banner. It hangs from the top edge, and rests above it.
  Handle<engine::Node> _outOfMove;
  // Keeps touches from the HUD and the board while the banner or the cards are shown.
  Handle<Group> _topOverlay;
  Handle<Button> _btnLose;
  Handle<Button> _btnSound;
  Handle<Button> _btnMusic;
  // The marks on a switch that is off.
  Handle<engine::Node> _btnInnerSound;
  Handle<engine::Node> _btnInnerMusic;
  Handle<Group> _comboTiltle;
  // Takes the triggers "Show" and "Idle".
  Handle<StateMachine> _comboCardAnim;
  std::vector<Handle<CardItem>> _cardItems;
  Handle<Group> _overlayComboRewardHolder;
  Handle<engine::Node> _cardHolderMini;
  // Takes the integer "counting", 1 while the count of a win runs.
  Handle<StateMachine> _coinWinAnim;
  Handle<Label> _coinWinAmount;
  Handle<Group> _tapToSkipGroup;
  Handle<engine::Node> _tapToSkip;
  Handle<Label> _currentCoin;
  Handle<engine::Node> _comboRewardHolder;
  Handle<engine::Node> _comboFxHolder;
  Handle<engine::Node> _coinImage;
  Handle<Group> _guideHolder;
  Handle<Group> _guideBodyHolder;
  Handle<Image> _guideSkillIcon;
  Handle<Label> _guideSkillTitle;
  Handle<Label> _guideSkillDescription;
  Handle<Button> _guideSkillBtnOk;
  Handle<Label> _guideSkillBtnOkText;
  Handle<Button> _guideSkillBtnCancelHeader;
  Handle<Button> _guideSkillBtnCancelFooter;
  // The guide takes their place: they fade as it shows, and let the pointer through meanwhile.
  std::vector<Handle<Group>> _guideTakesPlaceOf;

  void Render() override;
  void OnHideComplete() override;

  // What leftover moves as many as the level's whole limit are worth, in coins: the built-in value until the
  // remote value "MoveReward", which defaults to it, has arrived.
  static constexpr int BuiltInRewardFactor = 300;
  static int RewardFactor();
  // The worth of all the moves left on the board.
  static int CalculateTotalRewardCoinPerMove();
  bool IsShowWinCalculatingAnim() const { return _isShowWinCalculatingAnim; }
  // What the count of the last win paid for its moves and charges, once it is over.
  int WinCoins() const { return _winCoin; }

  // For the scene's animations and controls.
  void ShowOutOfMove();
  void RewardBoxAnim(engine::Node& box);
  void ResetComboBar();
  void DebugShowComboCard() { ShowComboCard(); }
  void ShowTapToSkip();

 protected:
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;

 private:
  // --- Events, level start and settings: game_play_hud.cpp.
  void HandleUIActionEvent(const UIActionEvent& event);
  void HandleBoardActionEvent(const BoardActionEvent& event);
  void HandleTouchActionEvent(const TouchActionEvent& event);
  void OnRemoteConfigReady(const OnRemoteConfigReadyEvent& event);
  void WireButtons();
  void ResetUIBackToDefault();
  void AcceptQuit();
  void OnClickBtnSound();
  void OnClickBtnMusic();
  void ShowSwitches();
  void CreatEventSettingSoundMusic();

  // --- Goals, ladder and star bar: game_play_hud_progress.cpp.
  void SetupGoals();
  void ResetGoals();
  void SetupTargetObjs();
  void ResetTargetObjs();
  void OnStarRewardChange();
  void GrowPassedStars();
  void GiveWayToSkillGuide();

  // --- The out-of-moves prompt: game_play_hud_prompt.cpp.
  void HandleBoardMoveCompeleted(BoardAction action);
  void CheckBuyMoreMove();
  void ReShowBuyMoreMove();
  void ShowOutOfMovePointer();
  void RemoveOutOfMovePointer();

  // --- Skill buttons, guide and the flights of skills: game_play_hud_skills.cpp.
  void InitButtonsSkill();
  SkillBtn* FindSkillBtn(int id) const;
  void ShowHighLightBtnSkillById(int id);
  void HideHighLightBtnSkillById(int id);
  void ShowSkillGuide(const std::string& query);
  // Answers whether the board took the cast.
  bool CastSkill(const SkillDefinition& def, int skillId, bool fromCard);
  void HandleCastSkill(BoardAction action, const std::string& query);
  void ShowUIGuideSkill(Skill skill);
  void HideUIGuideSkill();
  void GuideButtonOkClick(const SkillDefinition& def, bool fromCard);
  void GuideButtonCancelClick(int id);
  void Add5MoveFx();
  void AddCoinFx(const std::string& query);

  // --- Combo bar and cards: game_play_hud_combo.cpp.
  void OnComboPointChange(float point);
  void ComboAnim(float speed);
  void SpawnComboFx(const std::string& query);
  void ShowComboCard();
  void InitCards();
  void SetComboCard(const std::string& query);
  void OpenComboCard(const std::string& query);
  void ShowCollectSkillFx(const std::string& query);
  Routine ShowCollectionSkillFxDone(int id, const SkillDefinition* def);
  void CloseComboCard();
  void OnCloseComboCardCompleted();

  // --- The count of a win: game_play_hud_win.cpp.
  static void ReadRewardFactor();
  void ShowWinCalculatingAnim();
  void ComboProcessAnimWhenWin();
  Routine StartSpawnCollectCoinFx();
  void SpawnCollectCoinFxFromSkillInventory();
  Routine SpawnFxColectCoinFromCardSkillInventory(int mountFreeSkill, const SkillDefinition* def);
  ObjectToPool& SpawnTail();
  void DoMoveObj(ObjectToPool& obj, Handle<BoardObject> bObj, Vec2 des, bool isCollectBoardObj);
  void SpawnCoinCollectFx(Vec2 spawnPos, std::function<void()> callback);
  void CountCoin();
  void CountCoins(int coins);
  void UpdateTextCostForAllBtn(const SkillDefinition& def);
  int CoinsPerCharge(Skill skill) const;
  int TotalCoinRewardFromCardSkillInventory() const;
  // The coins of the move counted `counted`-th, from 1.
  int CoinsOfMove(int counted) const;
  Routine ShowWinAfter(float seconds);
  // The count's clean-up stops these, and leaves the HUD's other routines alone.
  void StartCountRoutine(Routine routine);
  void SkipCountCoin();
  void StopTWeenSequencePrepareShowWin();
  void ShowWin();

  // While it is set, Render leaves everything as it is.
  bool _isFreezeData = false;
  // As last rendered; during a win, those not yet counted.
  int _moveLeft = 0;
  std::int64_t _currentCoinNum = 0;
  std::optional<PlayerSetting> _playerSetting;

  std::vector<Handle<GoalWidget>> _goalWidgets;
  // By merge index. The slots of values that have left the ladder are empty.
  std::vector<Handle<TargetWidget>> _targetWidgets;
  Tween _starRewardTween;

  Vec2 _outOfMoveStartPosition{0};
  Tween _outOfMoveTween;
  Handle<ObjectToPool> _handTutorial;

  std::map<int, Handle<SkillBtn>> _skillButtons;
  // Shared by the guide's OK and cancel.
  PressGuard _lastClick;

  Tween _processTween;
  float _curProcessValue = 0;
  std::vector<std::pair<int, float>> _skillsRatio;
  Vec2 _cardHolderStartPosition{0};
  Tween _comboCardFade;
  // Plays while the card panel closes.
  Tween _comboCardTween;
  bool _isShowComboCard = false;
  bool _isCardPicked = false;

  bool _isShowWinCalculatingAnim = false;
  // The moves left when the level was won, and what they are worth.
  int _movesAtWin = 0;
  int _moveCoins = 0;
  // The coins counted so far in this win.
  int _winCoin = 0;
  const std::map<Skill, int> _lsCoinPerSkillInventory{
      {Skill::GainOne, 100}, {Skill::Swap, 100}, {Skill::Shuffle, 50}};
  std::vector<Tween> _lsTweenAnimComboWin;
  // The tails still in the air.
  std::vector<Handle<ObjectToPool>> _lsTailTransform;
  CoinFlights _coinFlights;
  // Owns the routines of the count.
  Object _countRoutines;
};

}  // namespace Core
