/*
 * Drives the HUD of a running level. Board, UI and touch events start its animations, while Render
 * copies the UI state into labels and switches. The Play action runs ResetUIBackToDefault, which
 * clears what the last level left behind. Two flags steer the rest: _isFreezeData holds Render
 * off, and _isShowWinCalculatingAnim marks the coin count that a tap may skip.
 */
#include "ui/hud/game_play_hud.h"

#include "services/analytics_manager.h"
#include "ui/gui_manager.h"
#include "ui/hud/hud_support.h"

namespace Core {

using namespace hud;

void GamePlayHUD::OnFirstFrame() {
  auto& events = GameDirector::Events();
  events.AddEventHandler<&GamePlayHUD::HandleBoardActionEvent>(this);
  events.AddEventHandler<&GamePlayHUD::HandleUIActionEvent>(this);
  events.AddEventHandler<&GamePlayHUD::HandleTouchActionEvent>(this);
  events.AddEventHandler<&GamePlayHUD::OnRemoteConfigReady>(this);
  // A quick fetch is over before the HUD exists.
  if (AnalyticsManager::RemoteConfigLoaded()) ReadRewardFactor();

  GUIManager::AssignToCameraCanvas(Node());
  // The two start positions are read once the HUD is on its camera canvas.
  _outOfMoveStartPosition = _outOfMove->Offset();
  _cardHolderStartPosition = _comboRewardHolder->Offset();
  WireButtons();
  _comboProcess->Fill = 0;
  HideUIGuideSkill();
}

void GamePlayHUD::OnLateFrame() {
  GiveWayToSkillGuide();
  GrowPassedStars();
  // The flag reaches the animator as 1 or 0 on each late frame, so code that ends the count only
  // has to clear the flag.
  _coinWinAnim->SetInteger("counting", _isShowWinCalculatingAnim);
}

// Removes the four handlers that OnFirstFrame adds, and the two lists must stay in step.
void GamePlayHUD::OnDestroy() {
  auto& events = GameDirector::Events();
  events.RemoveEventHandler<&GamePlayHUD::HandleBoardActionEvent>(this);
  events.RemoveEventHandler<&GamePlayHUD::HandleUIActionEvent>(this);
  events.RemoveEventHandler<&GamePlayHUD::HandleTouchActionEvent>(this);
  events.RemoveEventHandler<&GamePlayHUD::OnRemoteConfigReady>(this);
}

void GamePlayHUD::WireButtons() {
  _btnShowSetting->Clicked.Add([this] {
    // The button and the overlay send the same trigger, but the button is ignored while the board
    // waits for the win.
    if (!Board().IsWaitingWin()) _anim->SetTrigger("ShowSetting");
  });
  _settingOverlay->Clicked.Add([this] { _anim->SetTrigger("ShowSetting"); });
  _btnLose->Clicked.Add([this] { AcceptQuit(); });
  _btnMusic->Clicked.Add([this] { OnClickBtnMusic(); });
  _btnSound->Clicked.Add([this] { OnClickBtnSound(); });
}

void GamePlayHUD::Render() {
  // While frozen, the labels keep the values of the last render, whatever happens to the state.
  if (_isFreezeData) return;

  const State& state = GUIManager::State();
  const UserLocalData player = state.UserLocalData().value();
  _currentCoinNum = player.Coin;
  // This is the HUD's own copy. The switches change it at once, and the next render replaces it
  // with the stored setting.
  _playerSetting = player.PlayerSetting;
  ShowSwitches();
  // After a win the moves, goals and targets keep their last values, while stars and coins are
  // still brought up to date.
  if (!Game().IsWin()) {
    _moveLeft = state.MoveLeft;
    _moveCount->SetText(Grouped(_moveLeft));
    SetupGoals();
    SetupTargetObjs();
  }
  OnStarRewardChange();
  _currentCoin->SetText(Grouped(_currentCoinNum));
}

void GamePlayHUD::OnHideComplete() {
  View::OnHideComplete();
  _goalHolder->SetActive(true);
  ResetGoals();
  ResetTargetObjs();
  // The hand is no child of the HUD, and would stay on over the menus.
  RemoveOutOfMovePointer();
  _tapToSkipGroup->Alpha = 0;
  _isShowWinCalculatingAnim = false;
}

void GamePlayHUD::HandleUIActionEvent(const UIActionEvent& event) {
  const std::string& query = event.QueryStr;
  switch (event.UIActionType) {
    case UIAction::ShowWinCalculating: return ShowWinCalculatingAnim();
    case UIAction::Play: return ResetUIBackToDefault();
    case UIAction::OpenComboCard: return OpenComboCard(query);
    case UIAction::ShowComboFx: return SpawnComboFx(query);
    case UIAction::ShowAddMoveFx: return Add5MoveFx();
    case UIAction::ShowAddCoinFx: return AddCoinFx(query);
    case UIAction::ShowCollectSkillFx: return ShowCollectSkillFx(query);
    case UIAction::ShowSkillGuide: return ShowSkillGuide(query);
    case UIAction::SetComboCard: return SetComboCard(query);
    case UIAction::ComboPointChange: return OnComboPointChange(Query::GetFloat("point", query));
    default: return;
  }
}

void GamePlayHUD::HandleBoardActionEvent(const BoardActionEvent& event) {
  HandleCastSkill(event.Type, event.QueryStr);
  HandleBoardMoveCompeleted(event.Type);
}

void GamePlayHUD::HandleTouchActionEvent(const TouchActionEvent& event) {
  // Taps outside the coin count are left alone here.
  if (event.Type == TouchType::Tap && _isShowWinCalculatingAnim) SkipCountCoin();
}

void GamePlayHUD::OnRemoteConfigReady(const OnRemoteConfigReadyEvent&) { ReadRewardFactor(); }

void GamePlayHUD::ResetUIBackToDefault() {
  // Nothing that the last level left under way may reach into this one.
  StopRoutines();
  _lsTailTransform.clear();
  StopTWeenSequencePrepareShowWin();
  _isShowWinCalculatingAnim = false;
  CloseComboCard();
  // Finished and not killed like the tweens below, so that the closing of the cards does not stop
  // halfway.
  _comboCardTween.Complete();
  // From here Render works again. Left frozen, the HUD would go on showing the last level's
  // numbers.
  _isFreezeData = false;

  _anim->SetTrigger("Idle");
  // Each tween is killed before its value is reset, here and for the stars below, because a
  // running one would write over the zero.
  _starRewardTween.Kill();
  _starRewardProcess->Fill = 0;
  _processTween.Kill();
  _curProcessValue = 0;
  _comboProcess->Fill = 0;
  RemoveOutOfMovePointer();
  for (const auto& star : _rewardStars) {
    Tweens::KillAllOf(*star);
    star->SetScale(0);
  }
  ResetTargetObjs();
  ResetGoals();
  SetupTargetObjs();
  HideUIGuideSkill();
  InitButtonsSkill();
}

void GamePlayHUD::AcceptQuit() {
  // The settings panel is put away first, even when the question about quitting is then not asked.
  _anim->SetTrigger("Idle");
  // The panel can still be open when the last goal is met, and by then there is nothing to give up.
  if (Board().IsWaitingWin()) return;
  // The pause lasts until the Back action, whose handler in GUIManager resumes the game.
  Game().PauseGame();
  Post(UIAction::ShowPopup, {Query::Pair("popup", ViewType::PopupQuitGame)});
}

void GamePlayHUD::OnClickBtnSound() {
  // The setting is empty until the first render, and a press before that is ignored.
  if (!_playerSetting) return;
  _playerSetting->IsSoundOn = !_playerSetting->IsSoundOn;
  CreatEventSettingSoundMusic();
}

void GamePlayHUD::OnClickBtnMusic() {
  if (!_playerSetting) return;
  _playerSetting->IsMusicOn = !_playerSetting->IsMusicOn;
  CreatEventSettingSoundMusic();
}

void GamePlayHUD::ShowSwitches() {
  // The inner nodes mark the off state, so each is active while its setting is false. The setting
  // must hold a value here: Render fills it just before the call, and the click handlers test it.
  _btnInnerSound->SetActive(!_playerSetting->IsSoundOn);
  _btnInnerMusic->SetActive(!_playerSetting->IsMusicOn);
}

void GamePlayHUD::CreatEventSettingSoundMusic() {
  ShowSwitches();
  // Both settings are sent although a press changes only one, and the switches have already been
  // redrawn without waiting for the answer.
  Post(UserDataAction::ChangePlayerSetting, {Query::Pair("soundSetting", _playerSetting->IsSoundOn),
                                             Query::Pair("musicSetting", _playerSetting->IsMusicOn)});
}

}  // namespace Core
