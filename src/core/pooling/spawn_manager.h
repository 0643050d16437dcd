// Where the whole game gets pooled objects, instances of templates, and sprites by name.
#pragma once

#include <map>
#include <optional>
#include <typeinfo>

#include "core/assets/asset_handler.h"
#include "core/pooling/object_pool.h"
#include "core/pooling/object_to_pool.h"
#include "data/definitions/content_enums.h"
#include "engine/render/atlas.h"

namespace Core {

struct GameStateEvent;

class SpawnManager : public Component {
 public:
  // Set by the scene.
  std::vector<CoreAssetRef> _poolPrefs;
  const Atlas* _obStacleAtlas = nullptr;
  const Atlas* _statusAtlas = nullptr;
  const Atlas* _boardObjAtlas = nullptr;
  const Atlas* _mapChipAtlas = nullptr;
  std::vector<const Atlas*> _atlasForData;

  // --- Pools, keyed by template name.

  // Every pooled template is loaded. One that cannot be fails the application.
  bool IsReady() const { return _isReady; }

  // A reused object comes with the parent and placement it was returned with. An unknown key gives a copy of
  // the first template.
  ObjectToPool& GetPoolObject(std::string_view keyName);
  // Under `parent`, at local position zero and scale one.
  ObjectToPool& GetPoolObject(std::string_view keyName, engine::Node& parent);
  // The same, answering the object's T. Throws when it has none.
  template <class T>
  T& GetPoolObject(std::string_view keyName) {
    return GetPoolObject(keyName).Node().Get<T>();
  }
  template <class T>
  T& GetPoolObject(std::string_view keyName, engine::Node& parent) {
    return GetPoolObject(keyName, parent).Node().Get<T>();
  }
  void ReleasePoolObject(ObjectToPool& obj);
  void CreateObjectPool(std::string_view keyName);

  void PlayGame() { DespawnBoardObjects(); }
  // Returns every taken object that is not a UIObjectToPool.
  void DespawnBoardObjects();
  template <class T>
  void DespawnObjects() {
    DespawnWhere([](const ObjectToPool& obj) { return dynamic_cast<const T*>(&obj) != nullptr; });
  }
  // The objects that are taken now, in the order in which they were.
  const std::vector<Handle<ObjectToPool>>& ActiveObjects() const { return _activeObjectToPools; }

  // --- Assets. T is a component type or Node; see IAssetHandler.

  template <class T>
  static Task<Handle<T>> InstantiateAsync(std::optional<CoreAssetRef> pref, Handle<engine::Node> parent) {
    IAssetHandler& handler = HandlerFor(pref, typeid(T));
    auto instantiating = handler.InstantiateAsync<T>({}, *pref, parent);
    co_return co_await instantiating;
  }
  // Always under the off-screen container: the parent is not used.
  template <class T>
  static Task<Handle<T>> InstantiateOffScreenAsync(std::optional<CoreAssetRef> pref,
                                                   Handle<engine::Node> /*parent*/ = {}) {
    return InstantiateAsync<T>(std::move(pref), OffScreenContainer());
  }
  template <class T>
  static Task<Handle<T>> LoadAssetAsync(std::optional<CoreAssetRef> pref) {
    IAssetHandler& handler = HandlerFor(pref, typeid(T));
    auto loading = handler.LoadAssetAsync<T>({}, *pref);
    co_return co_await loading;
  }
  static Handle<engine::Node> OffScreenContainer();

  // --- Sprites. Null when there is none.

  // Tries "[prefix-]name-value" in lower case, then up to `limitRetries` lower values; below 1, the bare
  // name.
  static const Sprite* GetSpriteBasedOnValue(std::string_view name, int value, const Atlas* atlas,
                                             std::string_view prefix, int limitRetries);
  const Sprite* GetObstacleSprite(std::string_view spName, int value) const;
  const Sprite* GetDebuffFxSprite(CellAbility ability, int lifeValue) const;
  const Sprite* GetBoardObjSprite(std::string_view spriteName) const;
  const Sprite* GetMapChipSprite(std::string_view spriteName) const;
  static const Sprite* GetSpriteFromDataAtlas(std::string_view atlasName, std::string_view spriteName);
  static const Sprite* GetSpriteFromDataAtlasBasedOnValue(std::string_view atlasName,
                                                          std::string_view spriteName, int value);
  void SetupDataAtlas();
  bool TrySetupDataAtlas();

 protected:
  void OnCreate() override;

 private:
  using Pool = ObjectPool<Handle<ObjectToPool>>;

  void OnGameStateChange(const GameStateEvent& event);
  Routine PreloadPoolObjs();
  ObjectToPool& CreatePooled(const std::string& name);
  void ListAsTaken(const Handle<ObjectToPool>& obj);
  void DespawnWhere(bool (*matches)(const ObjectToPool&));
  // Throws when `pref` is absent.
  static IAssetHandler& HandlerFor(const std::optional<CoreAssetRef>& pref, const std::type_info& wanted);

  std::vector<Handle<ObjectToPool>> _poolObjects;
  std::map<std::string, Pool, std::less<>> ObjectsPools;
  std::vector<Handle<ObjectToPool>> _activeObjectToPools;
  Handle<engine::Node> _objectHolder;
  bool _isReady = false;
};

}  // namespace Core
