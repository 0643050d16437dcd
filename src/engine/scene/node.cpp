// The tree and the components of a node.
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace engine {

Node::~Node() {
  // The base destructor would do this only after the children and components are destroyed, whose
  // destructors could then still reach this node through a handle.
  MarkGone();
  for (Node* child : _children) delete child;
}

// The root's name is left out: B under A under the root gives "A/B".
std::string Node::Path() const { return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name; }

Node& Node::AddChild(std::string name) {
  Node& child = *new Node(std::move(name));
  child.SetParent(*this);
  return child;
}

void Node::SetParent(Node& parent) {
  // Checked before anything changes, so a refused move leaves the tree as it was. A node counts as
  // under itself and is refused too.
  if (parent.IsUnder(*this)) throw std::logic_error(_name + " cannot become its own descendant");
  Detach();
  _parent = &parent;
  parent._children.push_back(this);
  RefreshActive();
}

void Node::Detach() {
  if (_parent) std::erase(_parent->_children, this);
  _parent = nullptr;
}

int Node::SiblingIndex() const {
  return _parent ? std::ranges::find(_parent->_children, this) - _parent->_children.begin() : 0;
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  std::erase(siblings, this);
  // The index counts without this node: of A, B, C, moving A to 1 gives B, A, C.
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
}

bool Node::IsUnder(const Node& ancestorOrSelf) const {
  return this == &ancestorOrSelf || (_parent && _parent->IsUnder(ancestorOrSelf));
}

Node* Node::FindNode(std::string_view name) const {
  for (Node* child : _children) {
    if (child->_name == name) return child;
    if (Node* found = child->FindNode(name)) return found;
  }
  return nullptr;
}

Node& Node::SetActive(bool active) {
  _active = active;
  RefreshActive();
  return *this;
}

void Node::RefreshActive() {
  const bool active = _active && (_parent ? _parent->_activeInScene : this == &Scene::Root());
  // The new state is stored before the children are asked, as they work theirs out from it.
  // Without a change here, nothing below can change either.
  if (std::exchange(_activeInScene, active) == active) return;
  // By index, here and below: the hooks may add to either list.
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive();
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshRunning();
}

void Node::Destroy() { Scene::Doom(*this); }

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  // Node and roles are set before the scene may create the component, whose OnCreate can already
  // use them.
  attached._node = this;
  _componentRoles |= attached.Roles();
  Scene::CreateWhenBuilt(attached);
  return attached;
}

}  // namespace engine
