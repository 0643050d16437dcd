// The spawn manager's sprite lookups.
#include <fmt/format.h>

#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "core/util/ascii.h"

namespace Core {
namespace {

// With a value: name, value, prefix. Without: name, prefix.
constexpr char PrefixFormat[] = "{2}-{0}-{1}";
// The prefix argument is empty whenever this form is chosen, so "rock" with 3 gives "rock-3".
constexpr char NorFormat[] = "{2}{0}-{1}";
constexpr char PrefixFormatNoValue[] = "{1}-{0}";
constexpr char NorFormatNoValue[] = "{1}{0}";
constexpr int UsualRetries = 10;

// The index holds plain pointers and does not own the atlases.
struct DataAtlases {
  std::map<std::string, const Atlas*, std::less<>> AtlasDataIndexDic;
};

auto& AtlasDataIndexDic() { return PerRun<DataAtlases>().AtlasDataIndexDic; }

const Atlas* FindDataAtlas(std::string_view name) {
  // Builds the index if it is still empty; with no data atlas at all, every lookup ends here with
  // null.
  if (!GameDirector::Instance().SpawnManager().TrySetupDataAtlas()) return nullptr;
  const auto found = AtlasDataIndexDic().find(name);
  return found == AtlasDataIndexDic().end() ? nullptr : found->second;
}

const Sprite* FindIn(const Atlas* atlas, std::string_view name) {
  return atlas ? atlas->Find(name) : nullptr;
}

}  // namespace

const Sprite* SpawnManager::GetSpriteBasedOnValue(std::string_view name, int value, const Atlas* atlas,
                                                  std::string_view prefix, int limitRetries) {
  const auto withValue = fmt::runtime(prefix.empty() ? NorFormat : PrefixFormat);
  const auto withoutValue = fmt::runtime(prefix.empty() ? NorFormatNoValue : PrefixFormatNoValue);
  // Keys are lowered here, so a sprite whose name in the atlas has capitals is not found by value.
  const auto find = [atlas](std::string key) { return FindIn(atlas, Ascii::ToLower(std::move(key))); };

  const Sprite* sprite = find(fmt::format(withValue, name, value, prefix));
  // "Rock" with value 3 and 10 retries tries "rock-3", "rock-2" and "rock-1", then "rock". With
  // value 20 it stops after "rock-10" and gives null, without trying the bare name. With no
  // retries, only the exact value is tried.
  for (int retry = 1; !sprite && retry <= limitRetries; ++retry) {
    if (value <= retry) return find(fmt::format(withoutValue, name, prefix));
    sprite = find(fmt::format(withValue, name, value - retry, prefix));
  }
  return sprite;
}

const Sprite* SpawnManager::GetObstacleSprite(std::string_view spName, int value) const {
  return GetSpriteBasedOnValue(spName, value, _obStacleAtlas, "", UsualRetries);
}

const Sprite* SpawnManager::GetDebuffFxSprite(CellAbility ability, int lifeValue) const {
  // The keys begin with "status-", and the last resort is the prefix and the name without a value.
  return GetSpriteBasedOnValue(FlagNames(ability), lifeValue, _statusAtlas, "status", UsualRetries);
}

const Sprite* SpawnManager::GetBoardObjSprite(std::string_view spriteName) const {
  // Unlike the searches by value, this passes the name on as given, without lowering it.
  return FindIn(_boardObjAtlas, spriteName);
}

const Sprite* SpawnManager::GetMapChipSprite(std::string_view spriteName) const {
  return FindIn(_mapChipAtlas, spriteName);
}

const Sprite* SpawnManager::GetSpriteFromDataAtlas(std::string_view atlasName, std::string_view spriteName) {
  return FindIn(FindDataAtlas(atlasName), spriteName);
}

const Sprite* SpawnManager::GetSpriteFromDataAtlasBasedOnValue(std::string_view atlasName,
                                                               std::string_view spriteName, int value) {
  // An unknown atlas gives null here, and each attempt of the search then finds nothing.
  return GetSpriteBasedOnValue(spriteName, value, FindDataAtlas(atlasName), "", UsualRetries);
}

void SpawnManager::SetupDataAtlas() {
  // Cleared first, so that a repeated call drops atlases no longer in the list. Of two atlases
  // with the same name, the earlier one stays.
  AtlasDataIndexDic().clear();
  for (const Atlas* atlas : _atlasForData)
    AtlasDataIndexDic().try_emplace(Require(atlas, "a data atlas").Name(), atlas);
}

bool SpawnManager::TrySetupDataAtlas() {
  // An index left empty at creation gets another chance at each lookup, in case _atlasForData has
  // been filled since.
  if (AtlasDataIndexDic().empty()) SetupDataAtlas();
  return !AtlasDataIndexDic().empty();
}

}  // namespace Core
