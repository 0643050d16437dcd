/*
 * Follows a skill from the catalogue to its cast and to the charge it uses. Reaching Home fills
 * the catalogue, and UIAction::Play resets the charges and grants the level's rewards from the
 * remote configuration. Board actions then add charges, cast, and confirm casts. A free cast is
 * settled in two steps: CastSkill notes the skill in _castAwaitingCharge, and the first matching
 * OkSkill takes one charge and clears the note. DispatchCompleted clears it too, so a later
 * confirmation costs nothing.
 */
#include "board/ability_handler.h"

#include <algorithm>

#include "board/board_controller.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "services/analytics_manager.h"

namespace Core {
namespace {

constexpr const char* LevelRewardSkillsKey = "AddCardSkillBeginLevel";

// Their charges are the HUD's to count down; a cast never uses one up.
bool IsNeverUsedUp(Skill skill) { return skill == Skill::FiveMove || skill == Skill::AddCoin; }

}  // namespace

void AbilityHandler::OnCreate() {
  EventManager& events = GameDirector::Events();
  events.AddEventHandler<&AbilityHandler::OnBoardAction>(this);
  events.AddEventHandler<&AbilityHandler::OnGameStateChange>(this);
  events.AddEventHandler<&AbilityHandler::OnUIAction>(this);
  events.AddEventHandler<&AbilityHandler::OnRemoteConfigReady>(this);
}

void AbilityHandler::OnDestroy() {
  EventManager& events = GameDirector::Events();
  events.RemoveEventHandler<&AbilityHandler::OnRemoteConfigReady>(this);
  events.RemoveEventHandler<&AbilityHandler::OnUIAction>(this);
  events.RemoveEventHandler<&AbilityHandler::OnGameStateChange>(this);
  events.RemoveEventHandler<&AbilityHandler::OnBoardAction>(this);
}

// False for every skill until Home has been reached once, since the catalogue is empty before
// that.
bool AbilityHandler::CanCast(Skill skill) const {
  const BoardController* board = GameDirector::Instance()._boardController.Get();
  return board && board->CanMove() && _availaibleAbilities.contains(skill);
}

bool AbilityHandler::TryGetSkill(Skill skill, const SkillDefinition*& def) const {
  const auto found = _availaibleAbilities.find(skill);
  def = found == _availaibleAbilities.end() ? nullptr : found->second;
  return def != nullptr;
}

const SkillDefinition* AbilityHandler::GetSkillById(int id) const {
  return GameDataManager::GetSkillDefinitionById(id);
}

bool AbilityHandler::TryToGetFreeSkill(Skill skill, int& count) const {
  const auto found = CardSkillInventory.find(skill);
  count = found == CardSkillInventory.end() ? 0 : found->second;
  return found != CardSkillInventory.end();
}

bool AbilityHandler::TryToGetFreeSkillById(int id, int& amount) const {
  const SkillDefinition* def = GetSkillById(id);
  if (!def) {
    amount = 0;
    return false;
  }
  return TryToGetFreeSkill(def->Skill, amount);
}

int AbilityHandler::ChargesOf(const SkillDefinition& def) const {
  int charges = 0;
  TryToGetFreeSkill(def.Skill, charges);
  return charges;
}

// A skill without an entry starts at the given amount. A later change is added and held at 0 or
// above: 2 and 3 make 5, while 1 and -3 make 0.
void AbilityHandler::UpdateCardSkillInventory(Skill typeSkill, int amountChange) {
  const auto [entry, isNew] = CardSkillInventory.try_emplace(typeSkill, amountChange);
  if (!isNew) entry->second = std::max(entry->second + amountChange, 0);
}

// The answer points into _levelRewardSkillConfigs, so it must not be kept past
// OnRemoteConfigReady, which replaces that vector. If a level is listed twice, the first row
// counts.
const LevelRewardSkills* AbilityHandler::GetLevelSkillReward(int level) const {
  const auto found = std::ranges::find(_levelRewardSkillConfigs, level, &LevelRewardSkills::Level);
  return found == _levelRewardSkillConfigs.end() ? nullptr : &*found;
}

void AbilityHandler::OnGameStateChange(const GameStateEvent& event) {
  if (event.State != GameState::Home) return;
  // Home is reached many times; try_emplace leaves the skills already listed untouched.
  for (const SkillDefinition* def : GameDataManager::GetSkillDefinitions())
    _availaibleAbilities.try_emplace(def->Skill, def);
}

void AbilityHandler::OnUIAction(const UIActionEvent& event) {
  if (event.UIActionType != UIAction::Play) return;
  // Charges do not carry over from one level to the next.
  CardSkillInventory.clear();
  _castAwaitingCharge = Skill::None;
  const int level = Require(GameDataManager::UserLocalData(), "the player's record").CurrentLevel;
  const LevelRewardSkills* grant = GetLevelSkillReward(level);
  if (!grant) return;
  for (const RewardSkill& reward : grant->RewardSkills) {
    // Rows without a positive id and amount are passed over, as are ids that the skill table does
    // not have. Rows for the same skill add up: 1 and 2 give 3 charges.
    if (reward.SkillId <= 0 || reward.Amount <= 0) continue;
    if (const SkillDefinition* def = GetSkillById(reward.SkillId))
      UpdateCardSkillInventory(def->Skill, reward.Amount);
  }
}

void AbilityHandler::OnBoardAction(const BoardActionEvent& event) {
  switch (event.Type) {
    case BoardAction::AddCardSkill: AddCardSkill(event.QueryStr); break;
    case BoardAction::OkSkill: UseCharge(event.QueryStr); break;
    case BoardAction::Ability: CastSkill(event.QueryStr); break;
    case BoardAction::DispatchCompleted: _castAwaitingCharge = Skill::None; break;
    default: break;
  }
}

void AbilityHandler::OnRemoteConfigReady(const OnRemoteConfigReadyEvent&) {
  _levelRewardSkillConfigs =
      AnalyticsManager::GetJsonConfig<std::vector<LevelRewardSkills>>(LevelRewardSkillsKey);
}

void AbilityHandler::AddCardSkill(const std::string& query) {
  const auto skill = Query::GetEnum<Skill>("skill", query);
  const int amount = Query::GetInt("amount", query);
  if (!IsNeverUsedUp(skill)) UpdateCardSkillInventory(skill, amount);
}

void AbilityHandler::UseCharge(const std::string& query) {
  const auto skill = Query::GetEnum<Skill>("skill", query);
  // Of two confirmations of one free cast, the second finds Skill::None here and returns, so the
  // cast costs one charge.
  if (!Query::GetBool("fromCard", query) || skill != _castAwaitingCharge) return;
  _castAwaitingCharge = Skill::None;
  // Without the check for an entry, UpdateCardSkillInventory would create one holding -1.
  if (!IsNeverUsedUp(skill) && CardSkillInventory.contains(skill)) UpdateCardSkillInventory(skill, -1);
}

void AbilityHandler::CastSkill(const std::string& query) {
  const auto skill = Query::GetEnum<Skill>("skill", query);
  const bool fromCard = Query::GetBool("fromCard", query);
  // Checked before the note is changed, so a refused cast leaves the charge of the one under way
  // still to be taken. It also ensures that the at() below finds the skill.
  if (!CanCast(skill)) return;
  // Set before Cast, so that a confirmation sent while Cast runs already finds it. A cast without
  // fromCard clears it, and its OkSkill then takes no charge.
  _castAwaitingCharge = fromCard ? skill : Skill::None;
  _availaibleAbilities.at(skill)->Cast(BoardAction::Ability, query);
}

}  // namespace Core
