/*
 * Turns the loading state into a run of tutorials: the views from the saved index onward are
 * instantiated, and each call of DisableNUX counts one off and posts the new index. The static
 * methods and the component share one Progress record, obtained through PerRun. Interface nodes
 * register in two maps by tag, one for what is hidden together and one for what is revealed one at
 * a time.
 */
#include "ui/tutorials/tutorial_manager.h"

#include <algorithm>
#include <map>

#include "core/game_controller.h"
#include "core/game_director.h"
#include "data/user/user_manager.h"
#include "engine/scene/templates.h"
#include "input/core_input_handler.h"
#include "ui/gui_manager.h"
#include "ui/tutorials/tutorial_view.h"

namespace Core {

namespace {

using TaggedNodes = std::vector<Handle<Node>>;

struct Progress {
  // Starts with the tutorial at the saved index, so with index 1 saved, the first entry here comes
  // from the second template.
  std::vector<Handle<TutorialView>> ActiveNUXs;
  std::map<UITag, TaggedNodes> UIHideTags;
  std::map<UITag, TaggedNodes> UIShowTags;
  int NUXIndex = 0;
  // Created in this run and not finished yet.
  int NUXCount = 0;
};

Progress& Tutorials() { return PerRun<Progress>(); }

const TutorialView* TutorialAt(int index) {
  const auto& views = Tutorials().ActiveNUXs;
  return index >= 1 && index <= std::ssize(views) ? views[index - 1].Get() : nullptr;
}

// Throws std::bad_optional_access while no player record is loaded.
int CurrentLevel() { return GameDirector::Instance().UserManager().UserLocalData().value().CurrentLevel; }

// A node that registers twice keeps one entry, so it does not use up two turns of ShowTag.
void AddOnce(TaggedNodes& nodes, Node& node) {
  if (std::ranges::find(nodes, Handle(node)) == nodes.end()) nodes.emplace_back(node);
}

void SetAllActive(const TaggedNodes& nodes, bool active) {
  for (const Handle<Node>& node : nodes)
    if (node) node->SetActive(active);
}

}  // namespace

void TutorialManager::OnCreate() {
  GameDirector::Events().AddEventHandler<&TutorialManager::OnGameStateChange>(this);
}

void TutorialManager::OnDestroy() {
  GameDirector::Events().RemoveEventHandler<&TutorialManager::OnGameStateChange>(this);
}

void TutorialManager::OnGameStateChange(const GameStateEvent& event) {
  if (event.State != GameState::Loading) return;
  GameDirector& director = GameDirector::Instance();
  if (!director.UserManager().IsPassedNUX()) InitNUX();
  // Runs after InitNUX because it asks whether any view was created. Without a tutorial to start a
  // level, a player at level 0 or below is sent to the next one here.
  if (Tutorials().ActiveNUXs.empty() && CurrentLevel() <= 0) director.GameController().GoNextLevel();
}

void TutorialManager::InitNUX() {
  GameDirector& director = GameDirector::Instance();
  Progress& progress = Tutorials();
  // A negative saved index counts as 0. An index at or past the end of the list creates nothing.
  progress.NUXIndex = std::max(director.UserManager().NUXIndex(), 0);
  for (int i = progress.NUXIndex; i < std::ssize(_tutorialViewPrefs); ++i) {
    engine::Node& view = Templates::Instantiate(_tutorialViewPrefs[i], director.GUIManager().Node());
    progress.ActiveNUXs.emplace_back(view.Get<TutorialView>());
    ++progress.NUXCount;
  }
}

int TutorialManager::NUXIndex() { return Tutorials().NUXIndex; }

bool TutorialManager::HaveNUXToPlay() { return Tutorials().NUXCount > 0; }

bool TutorialManager::IsNUXPlaying(int index) {
  const TutorialView* view = TutorialAt(index);
  return view && view->IsPlayed();
}

bool TutorialManager::HavePassedNUX(int index) {
  const TutorialView* view = TutorialAt(index);
  // A tutorial with level index 0 has been passed while the player is on level 1.
  return view && !view->IsPlayed() && CurrentLevel() == view->LevelIndex() + 1;
}

void TutorialManager::AddHideTag(UITag tag, engine::Node& gameObj) {
  AddOnce(Tutorials().UIHideTags[tag], gameObj);
}

void TutorialManager::AddShowTag(UITag tag, engine::Node& gameObj) {
  AddOnce(Tutorials().UIShowTags[tag], gameObj);
}

void TutorialManager::HideAllTags(UITag tag) { SetAllActive(Tutorials().UIHideTags[tag], false); }

void TutorialManager::ShowTag(UITag tag) {
  TaggedNodes& waiting = Tutorials().UIShowTags[tag];
  if (waiting.empty()) return;
  if (waiting.front()) waiting.front()->SetActive(true);
  // The entry is used up even when its node is gone, so each call moves on by one registration.
  waiting.erase(waiting.begin());
}

void TutorialManager::DisableNUX() {
  Progress& progress = Tutorials();
  --progress.NUXCount;
  // Raised before it is posted, so the saved value names the next tutorial: finishing number 0
  // saves 1. The views stay in ActiveNUXs, and only NUXCount falls.
  PassedNUX(++progress.NUXIndex);
  if (progress.NUXCount > 0) return;

  for (const auto& [tag, nodes] : progress.UIHideTags) SetAllActive(nodes, true);
  CoreInputHandler::EnableSwipVertical();
  CoreInputHandler::EnableSwipeHorizon();
  GameDirector::Events().HandleEvent(AnalyticsEvent("tu_finish"));
}

void TutorialManager::PassedNUX(int index) {
  Post(UserDataAction::ChangeNUXIndex, {Query::Pair("nux", index)});
}

}  // namespace Core
