// The choice of pieces for a skill: taps, the marker over the latest choice, and the hand that shows a new
// player where to tap.
#include <algorithm>
#include <numeric>

#include "board/board_controller.h"
#include "board/random_generator.h"
#include "core/effects/tween_util.h"
#include "core/events/events.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/logging/core_logger.h"
#include "core/pooling/spawn_manager.h"

namespace Core {
namespace {

constexpr const char* HandTutorialName = "HandTutorial";
constexpr int HandSortingOrder = 16;

// The caller has to keep the result in _handTutorial, since DespawnHand gives back only the hand
// held there.
ObjectToPool& TakeHand() {
  ObjectToPool& hand = GameDirector::Instance().SpawnManager().GetPoolObject(HandTutorialName);
  if (SpriteView* sprite = hand.Node().FindBelow<SpriteView>()) sprite->SortingOrder = HandSortingOrder;
  return hand;
}

}  // namespace

// The raycaster is looked up on first use and then kept. A missing camera or raycaster is an error
// here, not a case that callers have to test for.
WorldRaycaster& BoardController::RayCaster() {
  if (!_rayCaster) {
    const Handle<Camera> camera = GameDirector::Instance().GameController().GameCamera();
    _rayCaster = Require(Require(camera.Get(), "the game camera").Node().Find<WorldRaycaster>(),
                         "the game camera's raycaster");
  }
  return *_rayCaster;
}

// Until the load is done, and for good if it fails, _selectedFx stays unset, which is why its
// users test it first.
Routine BoardController::LoadSelectionMarker() {
  try {
    _selectedFx = co_await SpawnManager::InstantiateOffScreenAsync<engine::Node>(_selectedFxPref);
  } catch (const std::exception& failure) {
    // The skills work without it.
    CoreLogger::LogWarning(std::string("No selection marker: ") + failure.what());
  }
}

void BoardController::PostHighlight(bool isOn) {
  Post(UIAction::Highlight, {isOn ? "isOn=true" : "isOn=false"});
}

void BoardController::BeginSelection() {
  RayCaster().SetEnabled(true);
  PostHighlight(true);
}

// A second tap on a chosen piece takes the choice back. In a swap, tapping one piece twice leaves
// no choice and the skill goes on waiting.
void BoardController::SelectObj(BoardAction action, const std::string& query) {
  if (action != BoardAction::SelectObj) return;
  RayCaster().SetEnabled(true);
  const Cell cell = CellIn(query);
  const auto selected = std::find(_selectedObjs.begin(), _selectedObjs.end(), Handle(&ObjectAt(cell)));
  if (selected != _selectedObjs.end()) {
    RestSelectionMarker();
    _selectedObjs.erase(selected);
    return;
  }
  SelectCell(*_cells[cell]);
}

// The order of choice is kept. The waiting routines watch the length of this list, not
// _isOkCastSkill: GainOne goes on at one piece, Swap at two.
void BoardController::SelectCell(const CellObject& tile) {
  _selectedObjs.push_back(ObjectAt(tile.Cell()));
  if (_selectedFx) {
    _selectedFx->SetWorldPosition(tile.Position());
    TweenUtil::SelectedCellAnim(*_selectedFx);
  }
  PostHighlight(true);
  _isOkCastSkill = true;
}

// The marker is moved back to its parent's origin and stays active, so SelectCell only has to
// place it again.
void BoardController::RestSelectionMarker() {
  if (_selectedFx) _selectedFx->SetLocalPosition(Vec2{0});
}

// The choices themselves are kept; OnDispatchComplete clears _selectedObjs separately. The tweens
// are paused and remain in their list.
void BoardController::ClearSelectedUI() {
  RayCaster().SetEnabled(false);
  RestSelectionMarker();
  for (const Handle<SpriteView>& flashing : _cellFlashingObj)
    if (flashing) flashing->Node().SetActive(false);
  for (const Tween& tween : _tweenNeedToBeKillWhenDone) tween.Pause();
}

// A swap calls this twice. The first call draws a pair and points at one piece; the second, made
// after the first choice, points at the other and forgets the pair.
void BoardController::ShowSwapHand() {
  if (IsNotUseTutorial()) return;
  DespawnHand();
  _handTutorial = TakeHand();

  // After the first choice, the hand moves on to the other piece of its pair.
  if (_boardObjMergedForTut[0]) {
    if (_boardObjMergedForTut[1]) PointHandAt(*_boardObjMergedForTut[1]);
    _boardObjMergedForTut = {};
    return;
  }
  const std::vector<Handle<BoardObject>> pieces = GetBoardObjs();
  if (pieces.size() < 2) {
    // With fewer than two pieces there is nothing to swap, so the hand just taken goes back.
    DespawnHand();
    return;
  }
  // The draw works on numbers, so it picks positions in the list: a draw of 3 and 0 points at
  // pieces[3] first and at pieces[0] next.
  std::vector<int> indices(pieces.size());
  std::iota(indices.begin(), indices.end(), 0);
  const std::vector<int> pair = RandomGenerator::ChooseSetWithDiffPercent(2, indices, 1);
  _boardObjMergedForTut = {pieces[pair[0]], pieces[pair[1]]};
  PointHandAt(*_boardObjMergedForTut[0]);
}

void BoardController::ShowGainOneHand() {
  if (IsNotUseTutorial()) return;
  DespawnHand();
  const std::vector<Handle<BoardObject>> pieces = GetBoardObjs();
  if (pieces.empty()) return;
  _handTutorial = TakeHand();

  // The largest piece is the one most worth doubling.
  const auto largest = std::find_if(pieces.begin(), pieces.end(), [](const Handle<BoardObject>& piece) {
    return piece->Value() == MaxBoardObjValue();
  });
  // This is the fallback for when no listed piece has the board's highest value. With pieces of 2,
  // 8 and 4 and a highest value of 16, the hand points at the 8. The list is not empty here, so
  // there is always a result.
  const auto highest = std::max_element(pieces.begin(), pieces.end(),
                                        [](const auto& a, const auto& b) { return a->Value() < b->Value(); });
  PointHandAt(**(largest != pieces.end() ? largest : highest));
}

void BoardController::PointHandAt(const BoardObject& piece) {
  if (_handTutorial) _handTutorial->Node().SetWorldPosition(piece.Node().WorldPosition());
}

void BoardController::DespawnHand() {
  if (_handTutorial) _handTutorial->SelfDespawn();
  // Dropping the handle keeps a later call from despawning the same hand twice.
  _handTutorial = {};
}

// The pair must be forgotten too. If a swap is cancelled before the first choice, a pair left
// behind would make the next swap start with its second hand, on an old piece.
void BoardController::SelfDespawnHandAndDataTutorialSkill() {
  DespawnHand();
  _boardObjMergedForTut = {};
}

}  // namespace Core
