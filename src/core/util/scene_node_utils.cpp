/*
 * Empties and switches the children of a node, and loads sprites, texts and templates by path. The
 * loaders run through one guard that turns an exception into a log line and an empty result, so
 * callers test for none instead of catching.
 */
#include "core/util/scene_node_utils.h"

#include <fmt/format.h>

#include "core/logging/core_logger.h"
#include "engine/platform/folders.h"
#include "engine/render/atlas.h"
#include "engine/scene/templates.h"
#include "engine/store/files.h"

namespace Core::SceneNodeUtils {
namespace {

// The empty braces in the handler become the loader's own result type: a null pointer or an empty
// optional.
template <class Load>
auto LoadOrNone(std::string_view kind, const std::string& path, Load load) -> decltype(load()) {
  try {
    return load();
  } catch (const std::exception& failure) {
    CoreLogger::Log(fmt::format("Cannot load {} {}with error {}", kind, path, failure.what()));
    return {};
  }
}

}  // namespace

void ClearAllChild(Node& node) {
  // Walks a copy, because giving a child a new parent changes the list being read.
  for (Node* child : std::vector(node.Children())) {
    child->SetActive(false).SetParent(Scene::Root());
    child->Destroy();
  }
}

void SetActiveAllChild(Node& node, bool active) {
  for (Node* child : std::vector(node.Children())) child->SetActive(active);
}

const Sprite* LoadTexture(const std::string& path) {
  const size_t slash = path.find('/');
  // A path without a slash names no atlas and gives null without a log line. Only the first slash
  // splits: "ui/icons/star" is sprite "icons/star" of atlas "ui".
  if (slash == path.npos) return nullptr;
  return LoadOrNone("texture", path,
                    [&] { return Atlas::Load(path.substr(0, slash)).Find(path.substr(slash + 1)); });
}

std::optional<std::string> LoadTextAsset(const std::string& path) {
  return LoadOrNone("text asset", path,
                    [&] { return std::optional(Files::Read(Folders::Resources() + '/' + path)); });
}

Node* LoadTemplate(const std::string& path) {
  return LoadOrNone("template", path, [&] { return Templates::Prototype(path); });
}

Node* InstantiateTemplate(Node* parent, const std::string& path) {
  // Loading first lets a template that fails end in null here, since the instantiation below runs
  // outside the guard.
  if (!LoadTemplate(path)) return nullptr;
  Node& instance = Templates::Instantiate(path, parent ? *parent : Scene::Root());
  return &instance.SetLocalPosition(Vec2{0}).SetRotation(0).SetScale(1);
}

}  // namespace Core::SceneNodeUtils
