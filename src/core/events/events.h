// The records that travel on the bus, the actions that they name, and the short way to post an action.
#pragma once

#include "core/events/event.h"
#include "core/events/query.h"

namespace Core {

NAMED_ENUM(UIAction, ShowView, GoalChange, Play, Loading, LoadingDone, SetStats, Highlight, ComboPointChange,
           StarRewardChange, ShowHUD, ShowPopup, Back, BackToHome, ShowWinCalculating, OpenComboCard,
           ShowComboFx, ShowAddMoveFx, ShowAddCoinFx, ShowSkillGuide, ClosePopup, WinContinue, SetComboCard,
           ShowCollectSkillFx);
NAMED_ENUM(BoardAction, Move, Ability, SelectObj, MoveCompleted, DestroyNearBy, MergeAt, CollectDebuff,
           DispatchCompleted, OkSkill, CancelSkill, AddCardSkill);
NAMED_ENUM(UserDataAction, ChangeCoin, ChangeStar, ChangeLevel, ChangePlayerSetting, ChangeNUXIndex);
NAMED_ENUM(SoundAction, Play, Stop);
NAMED_ENUM(TouchType, Tap, Swipe);
NAMED_ENUM(GameState, Initialzing, Loading, Home, Supending, Resuming, Playing);

// The four action records throw from their constructors when the query names no action of theirs.

struct UIActionEvent : IEvent {
  explicit UIActionEvent(std::string query);

  std::string QueryStr;
  UIAction UIActionType;
};

struct BoardActionEvent : IEvent {
  explicit BoardActionEvent(std::string query);

  std::string QueryStr;
  BoardAction Type;
};

struct UserDataActionEvent : IEvent {
  explicit UserDataActionEvent(std::string query);

  std::string QueryStr;
  UserDataAction Action;
};

struct SoundActionEvent : IEvent {
  explicit SoundActionEvent(std::string query);

  std::string QueryStr;
  SoundAction TypeAction;
};

struct TouchActionEvent : IEvent {
  explicit TouchActionEvent(TouchType type) : Type(type) {}

  TouchType Type;
};

struct GameStateEvent : IEvent {
  GameStateEvent(GameState state, GameState previousState) : State(state), PreviousState(previousState) {}

  GameState State;
  GameState PreviousState;
};

struct AnalyticsEvent : IEvent {
  explicit AnalyticsEvent(std::string eventName) : EventName(std::move(eventName)) {}

  std::string EventName;
};

struct OnRemoteConfigReadyEvent : IEvent {};

struct UserDataChangeCompeletedEvent : IEvent {};

// Publishes an action on the director's bus: Post(UIAction::ShowPopup, {Query::Pair("popup", popup)}).
void Post(UIAction action, const std::vector<std::string>& pairs = {});
void Post(BoardAction action, const std::vector<std::string>& pairs = {});
void Post(UserDataAction action, const std::vector<std::string>& pairs = {});
void Post(SoundAction action, const std::vector<std::string>& pairs = {});

}  // namespace Core
