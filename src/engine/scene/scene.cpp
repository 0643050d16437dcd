/*
 * Keeps one tree of nodes per run, beside a list of created components that the frame, late and
 * pause hooks walk instead of the tree. While a builder runs, a depth counter holds creation back;
 * the outermost Build then creates the finished tree from the top down. Destruction has two
 * stages: Doom only queues a node, and DestroyDoomed later runs its hooks, unlists its components
 * and frees it.
 */
#include "engine/scene/scene.h"

#include "engine/platform/log.h"
#include "engine/scene/per_run.h"

namespace engine {
namespace {

struct SceneState {
  std::unique_ptr<Node> Root;
  // In the order of creation, which is the order of their hooks.
  std::vector<Component*> Created;
  std::vector<Handle<Node>> Doomed;
  int BuildDepth = 0;
};

// Holds back the creation of components while a builder runs.
struct BuildScope {
  BuildScope() { ++PerRun<SceneState>().BuildDepth; }
  ~BuildScope() { --PerRun<SceneState>().BuildDepth; }
};

template <class Visit>
void ForEachCreated(std::string_view hook, Visit visit) {
  // By index: a hook may create more components.
  const auto& created = PerRun<SceneState>().Created;
  for (size_t i = 0; i < created.size(); ++i) {
    Log::Guard(hook, [&] { visit(*created[i]); });
  }
}

int CountBelow(const Node& node) {
  int count = 0;
  for (const Node* child : node.Children()) count += 1 + CountBelow(*child);
  return count;
}

}  // namespace

Node& Scene::Root() {
  auto& root = PerRun<SceneState>().Root;
  if (!root) {
    root.reset(new Node("Scene"));
    root->_activeInScene = true;
  }
  return *root;
}

Node& Scene::Build(std::string name, Node& parent, const Builder& builder) {
  Node& root = parent.AddChild(std::move(name));
  try {
    BuildScope scope;
    builder(root);
  } catch (...) {
    root.Destroy();
    throw;
  }
  // The scope closed with the try block, so the depth is 0 here unless this call came from within
  // another builder. A nested Build therefore creates nothing and leaves that to the outer call's
  // walk.
  if (PerRun<SceneState>().BuildDepth == 0) CreateComponents(root);
  return root;
}

std::unique_ptr<Node> Scene::BuildDormant(std::string name, const Builder& builder) {
  std::unique_ptr<Node> root(new Node(std::move(name)));
  BuildScope scope;
  builder(*root);
  return root;
}

int Scene::CountNodes() { return CountBelow(Root()); }

void Scene::CreateWhenBuilt(Component& component) {
  if (PerRun<SceneState>().BuildDepth == 0) component.Create();
}

void Scene::Enlist(Component& component) { PerRun<SceneState>().Created.push_back(&component); }

void Scene::CreateComponents(Node& node) {
  for (size_t i = 0; i < node._components.size(); ++i) node._components[i]->Create();
  // Over a copy: a component may move its node elsewhere as it is created.
  for (Node* child : std::vector(node._children)) CreateComponents(*child);
}

void Scene::RunFrameHooks() {
  ForEachCreated("OnFirstFrame", [](Component& component) {
    // The flag is set before the call, so a first-frame hook that throws is not repeated. A
    // component that is not running keeps its first frame for later.
    if (component._running && !std::exchange(component._hadFirstFrame, true)) component.OnFirstFrame();
  });
  ForEachCreated("OnFrame", [](Component& component) {
    if (component._running && component._hadFirstFrame) component.OnFrame();
  });
}

void Scene::RunLateHooks() {
  ForEachCreated("OnLateFrame", [](Component& component) {
    if (component._running) component.OnLateFrame();
  });
}

void Scene::RunPauseHooks(bool paused) {
  ForEachCreated("OnAppPause", [paused](Component& component) {
    if (component._running) component.OnAppPause(paused);
  });
}

void Scene::Doom(Node& node) { PerRun<SceneState>().Doomed.push_back(node); }

void Scene::DestroyDoomed() {
  SceneState& state = PerRun<SceneState>();
  while (!state.Doomed.empty()) {
    // Emptying the list first lets destroy hooks doom more nodes, which the outer loop takes in
    // this same call. A handle is empty if its node went with an earlier one, and the root, having
    // no parent, is passed over.
    for (const Handle<Node>& node : std::exchange(state.Doomed, {}))
      if (node && node->_parent) DestroyNow(*node);
  }
}

void Scene::DestroyAll() {
  // Every hook runs before anything is freed, so the components can still reach each other.
  Node& root = Root();
  root.SetActive(false);
  RunDestroyHooks(root);
  SceneState& state = PerRun<SceneState>();
  state.Created.clear();
  state.Root.reset();
}

void Scene::DestroyNow(Node& node) {
  node.SetActive(false);
  RunDestroyHooks(node);
  // Must come before the delete: the test asks each component for its node, and the list holds
  // bare pointers that would dangle.
  std::erase_if(PerRun<SceneState>().Created,
                [&](const Component* component) { return component->Node().IsUnder(node); });
  node.Detach();
  delete &node;
}

// Children go before their parent. A component that was never created gets no OnDestroy.
void Scene::RunDestroyHooks(Node& node) {
  for (Node* child : std::vector(node._children)) RunDestroyHooks(*child);
  for (size_t i = 0; i < node._components.size(); ++i) {
    Component& component = *node._components[i];
    if (component._created) Log::Guard("OnDestroy", [&] { component.OnDestroy(); });
  }
}

}  // namespace engine
