// What the kit's builders answer: a handle to the new component, with chained calls that place its node.
#pragma once

#include "scene/kit/theme.h"

namespace scene::kit {

template <class T>
class Part : public Handle<T> {
 public:
  explicit Part(T& component) : Part(component, component.Node()) {}
  // For a widget whose component sits deeper than the node that is placed.
  Part(T& component, engine::Node& outermost) : Handle<T>(component), _node(&outermost) {}

  engine::Node& Node() const { return *_node; }

  Part At(Vec2 anchor, Vec2 offset = Vec2{0}) const { return Node().At(anchor, offset), *this; }
  Part At(float x, float y) const { return At(Anchor::Center, {x, y}); }
  Part Sized(Vec2 size) const { return Node().SetSize(size), *this; }
  Part Stretch(Vec2 inset = Vec2{0}) const { return Node().Stretch(inset), *this; }
  Part Scaled(float scale) const { return Node().SetScale(scale), *this; }
  Part Rotated(float degrees) const { return Node().SetRotation(degrees), *this; }
  Part Named(std::string name) const { return Node().SetName(std::move(name)), *this; }
  Part Hidden() const { return Node().SetActive(false), *this; }
  Part Tinted(Color tint) const { return (*this)->Tint = tint, *this; }

 private:
  engine::Node* _node;
};

}  // namespace scene::kit
