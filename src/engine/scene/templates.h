// Named recipes for trees of nodes, and the asynchronous loader that hands them out by name.
#pragma once

#include "engine/scene/scene.h"

namespace engine::Templates {

void Register(std::string name, Builder builder);
bool Exists(std::string_view name);

// A new instance, named like the template. Throws when there is no such template.
Node& Instantiate(std::string_view name, Node& parent);
// The template itself: one dormant tree, kept for the run, to be looked at only. Null when there is none.
Node* Prototype(std::string_view name);

// As above, completing only after the caller has returned to the frame loop; empty when the load failed.
Task<Handle<Node>> InstantiateAsync(std::string name, Handle<Node> parent);
Task<Handle<Node>> LoadAsync(std::string name);

}  // namespace engine::Templates
