// A last-in-first-out stock of reusable objects, which grows on demand and never destroys one.
#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace Core::inline FrameworkHelper {

// T refers to an object, as a pointer or a handle does: two are equal when they are the same object.
template <class T>
class ObjectPool {
 public:
  using CreateFunc = std::function<T(const std::string& name)>;
  using Callback = std::function<void(const T&)>;

  // `capacity` is only the idle stack's starting size.
  ObjectPool(int capacity, CreateFunc actionNew, Callback actionOnGet, Callback actionOnRelease,
             std::string name)
      : _onGet(std::move(actionOnGet)),
        _onRelease(std::move(actionOnRelease)),
        _onNew(std::move(actionNew)),
        _name(std::move(name)) {
    if (!_onNew) throw std::invalid_argument("New action can't be null!");
    _stack.reserve(capacity);
  }

  T Get() {
    T element = _stack.empty() ? Create() : Pop();
    if (_onGet) _onGet(element);
    return element;
  }

  // An object that is idle already is ignored.
  void Release(const T& element) {
    if (IsIdle(element)) return;
    if (_onRelease) _onRelease(element);
    // The callback may have returned it too; stacked twice, it would be handed to two users.
    if (!IsIdle(element)) _stack.push_back(element);
  }
  // Ignores an empty `element`, and throws when it holds no T.
  void Release(const std::same_as<std::any> auto& element) {
    if (element.has_value()) Release(std::any_cast<const T&>(element));
  }

  void WarmUp(int count) {
    for (int i = 0; i < count; ++i) _stack.push_back(Create());
  }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int CountAll() const { return _countAll; }
  int CountInactive() const { return static_cast<int>(_stack.size()); }
  int CountActive() const { return CountAll() - CountInactive(); }

 private:
  bool IsIdle(const T& element) const {
    return std::find(_stack.begin(), _stack.end(), element) != _stack.end();
  }
  T Create() {
    T element = _onNew(_name);
    ++_countAll;
    return element;
  }
  T Pop() {
    T element = std::move(_stack.back());
    _stack.pop_back();
    return element;
  }

  std::vector<T> _stack;
  Callback _onGet;
  Callback _onRelease;
  CreateFunc _onNew;
  std::string _name;
  int _countAll = 0;
};

}  // namespace Core::inline FrameworkHelper
