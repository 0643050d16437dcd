/*
 * Labels a skill button with its free charges or its coin price, and turns an accepted press into
 * a request for the skill's guide. Init fits the button to a skill and can be called again for
 * another. The label methods all end in ShowCharges, which also stores the count that the win's
 * countdown lowers.
 */
#include "ui/hud/skill_btn.h"

#include "board/ability_handler.h"
#include "board/purchase_manager.h"
#include "core/game_director.h"
#include "core/util/string_util.h"
#include "ui/gui_manager.h"
#include "ui/hud/hud_support.h"

namespace Core {

namespace {

// The cost is worked out from the skill's entry in PaidSkillCount, so it is asked for afresh both
// for the label and for the press.
int PriceOf(const SkillDefinition& def) {
  return def.GetCost(GUIManager::State().Stats.PaidSkillCount->at(def.Skill));
}

std::string ChargesText(int charges) { return "Free X" + std::to_string(charges); }

}  // namespace

void SkillBtn::OnFirstFrame() {
  _cancelBtn->Clicked.Add([] { Post(BoardAction::CancelSkill); });
}

void SkillBtn::Init(const SkillDefinition& def, int skillId) {
  UpdateTextCost(def);
  HideHighlightButton();
  // Takes off the handler of an earlier Init, which would otherwise stay connected beside the new
  // one.
  _button->Clicked.Remove(this);
  // `def` is captured by reference, so the definition must outlive this handler.
  _button->Clicked.Add([this, &def, skillId] { OnPress(def, skillId); }, this);
  _icon->Sprite = def.Icon;
  _highlightIcon->Sprite = def.Icon;
  _glow->SetActive(def.Skill == Skill::FiveMove);
}

void SkillBtn::UpdateTextCost(const SkillDefinition& def) {
  ShowCharges(def, hud::Abilities().ChargesOf(def));
}

// From 2 charges the label goes to 1, then to the price; further calls change nothing, as the
// stored count is 0.
void SkillBtn::UpdateTextFxAmountSkillInventory(const SkillDefinition& def) {
  // The last charge turned into coins leaves the price, as a button without charges shows.
  if (_amountSkillInventoryForFx > 0) ShowCharges(def, _amountSkillInventoryForFx - 1);
}

void SkillBtn::ShowCharges(const SkillDefinition& def, int charges) {
  _amountSkillInventoryForFx = charges;
  _isFree = charges > 0;
  const std::string text = _isFree ? ChargesText(charges) : StringUtil::FormatNumber(PriceOf(def));
  _amountFreeSkillText->SetText(text);
  _cost->SetText(text);
  LabelChanged(_isFree);
}

void SkillBtn::OnPress(const SkillDefinition& def, int skillId) {
  // The guard comes first, so a press that is then refused for lack of coins still counts as the
  // last accepted one.
  if (!_lastClick.Accept()) return;
  // Asks for the real charges instead of _isFree, which follows the label and its countdown.
  const bool fromCard = hud::Abilities().ChargesOf(def) > 0;
  if (!fromCard && !PurchaseManager::IsSufficientCoin(PriceOf(def))) return;
  Post(UIAction::ShowSkillGuide, {Query::Pair("id", skillId), Query::Pair("fromCard", fromCard)});
}

}  // namespace Core
