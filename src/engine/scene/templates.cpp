/*
 * Keeps a registry of builders by name for the run. Instantiate runs a builder anew for each call,
 * while Prototype runs it once and keeps the dormant tree; the two asynchronous forms yield first
 * and then call these, turning a failure into an empty handle.
 */
#include "engine/scene/templates.h"

#include <map>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/scene/per_run.h"

namespace engine::Templates {
namespace {

struct Entry {
  Builder Build;
  std::unique_ptr<Node> Prototype;
};

struct Registry {
  std::map<std::string, Entry, std::less<>> Entries;
};

Entry* Find(std::string_view name) {
  auto& entries = PerRun<Registry>().Entries;
  const auto found = entries.find(name);
  return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

// Replaces the whole entry, so registering a name again also frees the prototype built from the
// old one.
void Register(std::string name, Builder builder) {
  PerRun<Registry>().Entries.insert_or_assign(std::move(name), Entry{std::move(builder)});
}

bool Exists(std::string_view name) { return Find(name) != nullptr; }

Node& Instantiate(std::string_view name, Node& parent) {
  const Entry* entry = Find(name);
  if (!entry) throw std::runtime_error("There is no template named " + std::string(name));
  return Scene::Build(std::string(name), parent, entry->Build);
}

Node* Prototype(std::string_view name) {
  Entry* entry = Find(name);
  if (!entry) return nullptr;
  if (!entry->Prototype) entry->Prototype = Scene::BuildDormant(std::string(name), entry->Build);
  return entry->Prototype.get();
}

Task<Handle<Node>> InstantiateAsync(std::string name, Handle<Node> parent) {
  co_await Yield();
  Handle<Node> instance;
  // Checked only after the wait, since the parent may have been destroyed meanwhile.
  if (Exists(name) && parent) Log::Guard(name, [&] { instance = Instantiate(name, *parent); });
  co_return instance;
}

Task<Handle<Node>> LoadAsync(std::string name) {
  co_await Yield();
  Handle<Node> prototype;
  Log::Guard(name, [&] { prototype = Prototype(name); });
  co_return prototype;
}

}  // namespace engine::Templates
