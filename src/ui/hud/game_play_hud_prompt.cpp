// The HUD's banner and hand for a player who has run out of moves.
#include "engine/platform/screen.h"
#include "engine/render/sprite_view.h"
#include "ui/hud/game_play_hud.h"
#include "ui/hud/hud_support.h"

namespace Core {

using namespace hud;

namespace {
constexpr int HandSortingOrder = 15;
constexpr int CanvasWidth = 800;
constexpr float BannerRest = 0.5f;
}  // namespace

void GamePlayHUD::HandleBoardMoveCompeleted(BoardAction action) {
  if (action != BoardAction::DispatchCompleted) return;

  _anim->ResetTrigger("CloseMoreMove");
  _anim->ResetTrigger("ShowMoreMove");
  if (_moveLeft <= 0)
    CheckBuyMoreMove();
  else
    _anim->SetTrigger("CloseMoreMove");
}

void GamePlayHUD::CheckBuyMoreMove() {
  // The last move may have met the goals. It may also have filled the combo bar: the banner's end would let
  // the skills and the settings work under the cards, and a card may hold more moves, so the panel asks again
  // when it closes.
  if (Board().IsWaitingWin() || _isShowComboCard) return;
  _anim->SetTrigger("ShowMoreMove");
  ShowOutOfMovePointer();
}

void GamePlayHUD::ShowOutOfMovePointer() {
  if (!_handTutorial) {
    _handTutorial = Pools().GetPoolObject(HandPointerName);
    Require(_handTutorial->Node().FindBelow<SpriteView>(), "the hand's sprite").SortingOrder =
        HandSortingOrder;
  }
  _handTutorial->Node().SetActive(true).SetWorldPosition(_btnBuyMoreMove->Node().WorldPosition());
}

void GamePlayHUD::RemoveOutOfMovePointer() {
  if (const auto hand = std::exchange(_handTutorial, {})) hand->SelfDespawn();
}

void GamePlayHUD::ShowOutOfMove() {
  const Screen& screen = PerRun<Screen>();
  const int wholeUnits = screen.Height * CanvasWidth / screen.Width;
  const auto height = static_cast<float>(wholeUnits);

  _outOfMoveTween.Kill();
  _outOfMove->SetOffset(_outOfMoveStartPosition);
  _topOverlay->Alpha = 0;
  _topOverlay->SetTakesInput(true);
  _outOfMoveTween = Sequence(*this)
                        .Then(_outOfMove->OffsetYTo(-0.5f * height, AnimTime()).Ease(Easing::InOutBack))
                        .With(_topOverlay->FadeTo(1, AnimTime()).Ease(Easing::InOutSine))
                        .Wait(BannerRest)
                        .Then(_outOfMove->OffsetYTo(-200 - height, AnimTime()).Ease(Easing::InOutBack))
                        .With(_topOverlay->FadeTo(0, AnimTime() / 2).Ease(Easing::InOutSine))
                        .OnComplete([this] { ReShowBuyMoreMove(); });
}

void GamePlayHUD::ReShowBuyMoreMove() { _topOverlay->SetTakesInput(false); }

}  // namespace Core
