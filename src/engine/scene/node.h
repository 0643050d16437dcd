// One element of the scene tree: a name, a placement, a box for layout, and its components.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace engine {

// Points of a box, as fractions of its size.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

class Node final : public Object {
 public:
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from below the scene's root down to this node, joined by "/".
  std::string Path() const;

  // --- The tree. Only the scene's root and template prototypes have no parent.

  Node* Parent() const { return _parent; }
  const std::vector<Node*>& Children() const { return _children; }
  Node& AddChild(std::string name);
  // Becomes the last child of `parent`. The local placement is kept, so the node may move on screen.
  void SetParent(Node& parent);
  void SetParentKeepingWorld(Node& parent);
  int SiblingIndex() const;
  // An index outside the siblings is clamped.
  void SetSiblingIndex(int index);
  bool IsUnder(const Node& ancestorOrSelf) const;
  // The first descendant of that name, depth first, or null.
  Node* FindNode(std::string_view name) const;

  bool IsActive() const { return _active; }
  bool IsActiveInScene() const { return _activeInScene; }
  Node& SetActive(bool active);
  // Destroys the node and all under it at the end of the frame.
  void Destroy();

  // --- Components. The Find operations answer null, also look at inactive nodes, and include this node.

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* Find() const {
    for (const auto& component : _components)
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
  }
  template <class T>
  T& Get() const {
    if (T* match = Find<T>()) return *match;
    ThrowAbsent("a component of " + _name);
  }
  template <class T>
  T* FindAbove() const {
    if (T* match = Find<T>()) return match;
    return _parent ? _parent->FindAbove<T>() : nullptr;
  }
  template <class T>
  T* FindBelow() const {
    if (T* match = Find<T>()) return match;
    for (const Node* child : _children)
      if (T* match = child->FindBelow<T>()) return match;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAllBelow() const {
    std::vector<T*> found;
    if (T* match = Find<T>()) found.push_back(match);
    for (const Node* child : _children)
      for (T* match : child->FindAllBelow<T>()) found.push_back(match);
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  // The roles that its components play, together.
  unsigned char ComponentRoles() const { return _componentRoles; }

  // --- Placement. Rotation is in degrees, counter-clockwise.

  Vec2 LocalPosition() const { return AnchorPoint() + _offset; }
  Node& SetLocalPosition(Vec2 position) { return SetOffset(position - AnchorPoint()); }
  Vec2 WorldPosition() const { return WorldTransform().Origin; }
  Node& SetWorldPosition(Vec2 position);
  Vec2 Scale() const { return _scale; }
  Node& SetScale(Vec2 scale);
  Node& SetScale(float scale) { return SetScale(Vec2{scale}); }
  float Rotation() const { return _rotation; }
  Node& SetRotation(float degrees);
  Transform LocalTransform() const;
  Transform WorldTransform() const;

  // --- The box, by which the canvas lays out. A new node's is empty and hangs at its parent's centre.

  // The pivot's distance from the anchor in the parent's box: the anchored position.
  Vec2 Offset() const { return _offset; }
  Node& SetOffset(Vec2 offset);
  // Hangs the node at a point of its parent's box.
  Node& At(Vec2 anchor, Vec2 offset = Vec2{0});
  // Lets the box follow a span of the parent's; its present size is replaced by `extra` beyond that span.
  Node& Span(Vec2 anchorMin, Vec2 anchorMax, Vec2 extra = Vec2{0});
  // Fills the parent's box, less `inset` on every side.
  Node& Stretch(Vec2 inset = Vec2{0}) { return Span(Vec2{0}, Vec2{1}, inset * -2.f); }
  Vec2 Size() const;
  Node& SetSize(Vec2 size);
  Vec2 Pivot() const { return _pivot; }
  Node& SetPivot(Vec2 pivot);
  // The box in the node's own space, whose origin is the pivot.
  Rect Box() const;

  // --- Tweens whose target is this node.

  Tween MoveTo(Vec2 worldPosition, float seconds);
  Tween MoveLocalTo(Vec2 position, float seconds);
  Tween OffsetTo(Vec2 offset, float seconds);
  Tween OffsetYTo(float y, float seconds);
  Tween ScaleTo(Vec2 scale, float seconds);
  Tween ScaleTo(float scale, float seconds) { return ScaleTo(Vec2{scale}, seconds); }
  Tween ScaleXTo(float x, float seconds);
  Tween ScaleYTo(float y, float seconds);
  Tween RotateTo(float degrees, float seconds);
  // Swings `vibrato` times a second, ever less, and ends where it began. `randomness` is 0 to 180.
  Tween ShakeRotation(float seconds, float degrees, int vibrato, float randomness);
  // Kills the tweens of this node, of all under it and of their components, and the steps that target them in
  // any sequence, whoever owns it.
  void KillTweensBelow();

  ~Node() override;

 private:
  friend class Scene;

  explicit Node(std::string name) : _name(std::move(name)) {}
  Component& Attach(std::unique_ptr<Component> component);
  Vec2 AnchorPoint() const;
  void RefreshActive();
  void Detach();

  std::string _name;
  Node* _parent = nullptr;
  std::vector<Node*> _children;  // Owned.
  std::vector<std::unique_ptr<Component>> _components;
  unsigned char _componentRoles = 0;
  Vec2 _offset{0};
  Vec2 _scale{1};
  float _rotation = 0;
  Vec2 _anchorMin = Anchor::Center;
  Vec2 _anchorMax = Anchor::Center;
  Vec2 _pivot = Anchor::Center;
  Vec2 _extraSize{0};
  bool _active = true;
  bool _activeInScene = false;
};

}  // namespace engine
