/*
 * Turns an action and its pairs into query text, wraps that text in an event record and hands the
 * record to the director's bus. The record's constructor reads the action back out of the text, so
 * a record built from ready-made text passes the same check as one made by Post.
 */
#include "core/events/events.h"

#include "core/game_director.h"

namespace Core {

// QueryStr is declared before the enum member and so is initialised first. The enum must be parsed
// from QueryStr, since the parameter has already been moved from; the three constructors below
// rely on the same order.
UIActionEvent::UIActionEvent(std::string query)
    : QueryStr(std::move(query)), UIActionType(Query::GetQueryTypeEnum<UIAction>(QueryStr)) {}

BoardActionEvent::BoardActionEvent(std::string query)
    : QueryStr(std::move(query)), Type(Query::GetQueryTypeEnum<BoardAction>(QueryStr)) {}

UserDataActionEvent::UserDataActionEvent(std::string query)
    : QueryStr(std::move(query)), Action(Query::GetQueryTypeEnum<UserDataAction>(QueryStr)) {}

SoundActionEvent::SoundActionEvent(std::string query)
    : QueryStr(std::move(query)), TypeAction(Query::GetQueryTypeEnum<SoundAction>(QueryStr)) {}

void Post(UIAction action, const std::vector<std::string>& pairs) {
  GameDirector::Events().HandleEvent(UIActionEvent(Query::Create(action, pairs)));
}

void Post(BoardAction action, const std::vector<std::string>& pairs) {
  GameDirector::Events().HandleEvent(BoardActionEvent(Query::Create(action, pairs)));
}

void Post(UserDataAction action, const std::vector<std::string>& pairs) {
  GameDirector::Events().HandleEvent(UserDataActionEvent(Query::Create(action, pairs)));
}

void Post(SoundAction action, const std::vector<std::string>& pairs) {
  GameDirector::Events().HandleEvent(SoundActionEvent(Query::Create(action, pairs)));
}

}  // namespace Core
