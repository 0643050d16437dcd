// Helpers for nodes, and for loading shipped resources by path.
#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace Core::SceneNodeUtils {

// The children leave `node` at once, and are destroyed at the end of the frame.
void ClearAllChild(Node& node);
void SetActiveAllChild(Node& node, bool active);
inline Node& AddChild(Node& node, std::string name) { return node.AddChild(std::move(name)); }

// The node's own components do not count.
template <class T>
T* FindComponentInParent(const Node& child) {
  return child.Parent() ? child.Parent()->FindAbove<T>() : nullptr;
}

// None of these throws: what is missing or fails to load is answered as none.

// `path` is "<atlas>/<sprite>".
const Sprite* LoadTexture(const std::string& path);
std::optional<std::string> LoadTextAsset(const std::string& path);
Node* LoadTemplate(const std::string& path);

// At the parent's origin, unturned and unscaled. Without a parent, under the scene's root.
Node* InstantiateTemplate(Node* parent, const std::string& path);
inline Node* InstantiateTemplate(const std::string& path) { return InstantiateTemplate(nullptr, path); }

}  // namespace Core::SceneNodeUtils
