/*
 * Loads or instantiates registered templates by GUIId, turning an empty result into an exception
 * that names the asset.
 */
#include "core/assets/asset_handler.h"

#include <stdexcept>

#include "engine/scene/templates.h"

namespace Core {
namespace {

// The parameters are taken by value because the coroutine outlives its caller's statement;
// references could dangle once it suspends.
Task<Handle<Node>> OrThrow(Task<Handle<Node>> load, std::string assetId) {
  const Handle<Node> root = co_await load;
  if (!root) throw std::runtime_error("Cannot load CoreAssetRef: " + assetId);
  co_return root;
}

}  // namespace

Task<Handle<Node>> AsyncAssetHandler::InstantiateRoot(std::stop_token, CoreAssetRef pref,
                                                      Handle<Node> parent) {
  return OrThrow(Templates::InstantiateAsync(pref.GUIId, std::move(parent)), pref.GUIId);
}

Task<Handle<Node>> AsyncAssetHandler::LoadRoot(std::stop_token, CoreAssetRef pref) {
  return OrThrow(Templates::LoadAsync(pref.GUIId), pref.GUIId);
}

}  // namespace Core
