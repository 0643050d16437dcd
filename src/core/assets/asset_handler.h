// Turns an asset reference into a loaded template or a new instance, and yields the component asked for.
#pragma once

#include <stop_token>

#include "core/assets/core_asset_ref.h"
#include "engine/scene/node.h"

namespace Core {

// T is a component type or Node. A task throws when the load fails, and yields an empty handle when the root
// has no T. Cancelling never stops a load.
class IAssetHandler {
 public:
  virtual ~IAssetHandler() = default;

  template <class T>
  Task<Handle<T>> InstantiateAsync(std::stop_token ct, CoreAssetRef pref, Handle<Node> parent) {
    const Handle<Node> root = co_await InstantiateRoot(ct, pref, parent);
    co_return PartOf<T>(*root);
  }
  template <class T>
  Task<Handle<T>> LoadAssetAsync(std::stop_token ct, CoreAssetRef pref) {
    const Handle<Node> root = co_await LoadRoot(ct, pref);
    co_return PartOf<T>(*root);
  }

 private:
  virtual Task<Handle<Node>> InstantiateRoot(std::stop_token ct, CoreAssetRef pref, Handle<Node> parent) = 0;
  virtual Task<Handle<Node>> LoadRoot(std::stop_token ct, CoreAssetRef pref) = 0;

  template <class T>
  static Handle<T> PartOf(Node& root) {
    if constexpr (std::same_as<T, Node>) {
      return root;
    } else {
      return root.Find<T>();
    }
  }
};

// The handler over the engine's registered templates.
class AsyncAssetHandler final : public IAssetHandler {
 private:
  Task<Handle<Node>> InstantiateRoot(std::stop_token ct, CoreAssetRef pref, Handle<Node> parent) override;
  Task<Handle<Node>> LoadRoot(std::stop_token ct, CoreAssetRef pref) override;
};

}  // namespace Core
