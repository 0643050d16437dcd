/*
 * Hands out reusable objects from pools that are made on demand, one for each key. The Initialzing
 * state starts the loading of the templates, which must finish before a pool can make an object.
 * Taking an object runs the pool's callbacks, which wake it and list it in _activeObjectToPools;
 * returning it removes it from that list and puts it to rest. The node's name leads an object back
 * to its pool, so it must not change while the object is taken.
 */
#include "core/pooling/spawn_manager.h"

#include "core/game_director.h"
#include "core/util/collection_extensions.h"
#include "core/util/type_name.h"
#include "engine/application.h"
#include "engine/scene/templates.h"

namespace Core {
namespace {

constexpr int PoolCapacity = 24;
constexpr Vec2 OffScreenPosition{-10, 0};

struct OffScreen {
  Handle<Node> Container;
};

}  // namespace

void SpawnManager::OnCreate() {
  // Kept per run and not in the manager, because the static off-screen methods reach it without an
  // instance.
  Handle<engine::Node>& container = PerRun<OffScreen>().Container;
  if (!container)
    container = Scene::Root().AddChild("OffScreenContainer").SetWorldPosition(OffScreenPosition);
  _objectHolder = Scene::Root().AddChild("EditorHolderOnly");
  GameDirector::Events().AddEventHandler<&SpawnManager::OnGameStateChange>(this);
  SetupDataAtlas();
}

void SpawnManager::OnGameStateChange(const GameStateEvent& event) {
  if (event.State == GameState::Initialzing) StartRoutine(PreloadPoolObjs());
}

Routine SpawnManager::PreloadPoolObjs() {
  // The slots follow the order of _poolPrefs, so the first reference there supplies the fallback
  // template for unknown keys.
  _poolObjects.assign(_poolPrefs.size(), nullptr);
  try {
    for (size_t i = 0; i < _poolPrefs.size(); ++i) {
      auto loading = LoadAssetAsync<ObjectToPool>(_poolPrefs[i]);
      _poolObjects[i] = co_await loading;
      if (!_poolObjects[i])
        throw std::runtime_error("The template " + _poolPrefs[i].GUIId + " cannot be pooled");
    }
    _isReady = true;
  } catch (const std::exception& failure) {
    Application::Fail(failure.what());
  }
}

ObjectToPool& SpawnManager::GetPoolObject(std::string_view keyName) {
  CreateObjectPool(keyName);
  // The call above has made sure that this pool exists. The loop below ends because each dead
  // handle is popped for good, and an empty stack makes a fresh object.
  Pool& pool = ObjectsPools.find(keyName)->second;
  // An idle object is lost when the node that it was left under is destroyed.
  for (;;)
    if (const Handle<ObjectToPool> obj = pool.Get()) return *obj;
}

ObjectToPool& SpawnManager::GetPoolObject(std::string_view keyName, engine::Node& parent) {
  ObjectToPool& obj = GetPoolObject(keyName);
  obj.Node().SetParentKeepingWorld(parent);
  // Must follow the change of parent, which keeps the world placement and so would alter these
  // local values.
  obj.Node().SetLocalPosition(Vec2{0}).SetScale(1);
  return obj;
}

void SpawnManager::ReleasePoolObject(ObjectToPool& obj) {
  const auto pool = ObjectsPools.find(obj.Node().Name());
  if (pool == ObjectsPools.end()) throw std::out_of_range("There is no pool named " + obj.Node().Name());
  pool->second.Release(Handle(obj));
}

void SpawnManager::CreateObjectPool(std::string_view keyName) {
  if (ObjectsPools.contains(keyName)) return;
  const auto create = [this](const std::string& name) { return Handle(CreatePooled(name)); };
  const auto onGet = [this](const Handle<ObjectToPool>& obj) {
    // A dead handle passes through untouched, and GetPoolObject then asks for another.
    if (!obj) return;
    obj->GetItem(*obj);
    ListAsTaken(obj);
  };
  const auto onRelease = [this](const Handle<ObjectToPool>& obj) {
    std::erase(_activeObjectToPools, obj);
    obj->ReleaseItem(*obj);
  };
  const std::string name(keyName);
  ObjectsPools.try_emplace(name, PoolCapacity, create, onGet, onRelease, name);
}

ObjectToPool& SpawnManager::CreatePooled(const std::string& name) {
  if (!_isReady || _poolObjects.empty())
    throw std::runtime_error("No template is loaded for the pool " + name);
  const bool isKnown = std::ranges::any_of(
      _poolObjects, [&name](const auto& loaded) { return loaded->Node().Name() == name; });
  engine::Node& copy =
      Templates::Instantiate(isKnown ? name : _poolObjects.front()->Node().Name(), Scene::Root());
  // Even a copy of the fallback template takes the requested name, since ReleasePoolObject looks
  // up the pool by it.
  copy.SetName(name);
  auto& obj = copy.Get<ObjectToPool>();
  ListAsTaken(obj);
  return obj;
}

void SpawnManager::ListAsTaken(const Handle<ObjectToPool>& obj) {
  // A new object arrives here twice, from CreatePooled and then from the pool's onGet, but is
  // listed once.
  if (!CollectionExtensions::Contains(_activeObjectToPools, obj)) _activeObjectToPools.push_back(obj);
}

void SpawnManager::DespawnBoardObjects() {
  DespawnWhere([](const ObjectToPool& obj) { return !dynamic_cast<const UIObjectToPool*>(&obj); });
}

void SpawnManager::DespawnWhere(bool (*matches)(const ObjectToPool&)) {
  // Dead handles go first, because the loop dereferences every entry. It walks a copy, since each
  // release erases from the list itself.
  std::erase_if(_activeObjectToPools, [](const Handle<ObjectToPool>& obj) { return !obj; });
  for (const Handle<ObjectToPool>& obj : std::vector(_activeObjectToPools))
    if (matches(*obj)) ReleasePoolObject(*obj);
}

Handle<Node> SpawnManager::OffScreenContainer() { return PerRun<OffScreen>().Container; }

IAssetHandler& SpawnManager::HandlerFor(const std::optional<CoreAssetRef>& pref,
                                        const std::type_info& wanted) {
  if (!pref) throw std::runtime_error("Cannot load null CoreAssetRef: " + FullNameOf(wanted));
  return GameDirector::Instance().AssetHandler();
}

}  // namespace Core
