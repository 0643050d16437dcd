// One entry on the bus: a method and its target, or a free function. Copying one allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <typeinfo>

#include "core/events/event.h"

namespace Core {

class EventHandler {
 public:
  EventHandler() = default;

  template <class T, class Owner, class Target, class Method>
  static EventHandler OfMethod(Target* target, Method method, const char* methodName) {
    if (!target || !method) return {};
    EventHandler handler(method, methodName, [](const EventHandler& self, const IEvent& event) {
      (static_cast<Owner*>(self._target)->*self.Stored<Method>())(static_cast<const T&>(event));
    });
    handler._target = static_cast<Owner*>(target);
    handler._ownerType = &typeid(Owner);
    if constexpr (std::derived_from<Target, Object>) handler._targetIsAlive = target->Liveness();
    return handler;
  }

  template <class T>
  static EventHandler OfFunction(void (*function)(const T&)) {
    if (!function) return {};
    return EventHandler(function, "", [](const EventHandler& self, const IEvent& event) {
      self.Stored<void (*)(const T&)>()(static_cast<const T&>(event));
    });
  }

  explicit operator bool() const { return _invoke != nullptr; }
  void operator()(const IEvent& event) const { _invoke(*this, event); }
  // The liveness flag tells a new scene object from a destroyed one that lay at the same address.
  bool operator==(const EventHandler& other) const {
    return _target == other._target && _callable == other._callable && _targetIsAlive == other._targetIsAlive;
  }

  bool IsTargetDestroyed() const { return _targetIsAlive && !*_targetIsAlive; }
  const std::type_info& OwnerType() const { return *_ownerType; }
  const char* MethodName() const { return _methodName; }

 private:
  using Invoker = void (*)(const EventHandler& self, const IEvent& event);

  template <class Callable>
  EventHandler(Callable callable, const char* methodName, Invoker invoke)
      : _invoke(invoke), _methodName(methodName) {
    static_assert(sizeof(callable) <= sizeof(_callable));
    std::memcpy(_callable.data(), &callable, sizeof(callable));
  }

  template <class Callable>
  Callable Stored() const {
    Callable callable;
    std::memcpy(&callable, _callable.data(), sizeof(callable));
    return callable;
  }

  Invoker _invoke = nullptr;
  void* _target = nullptr;
  std::array<std::byte, sizeof(void (EventHandler::*)())> _callable{};
  // Set only when the target is a scene object.
  std::shared_ptr<bool> _targetIsAlive;
  const std::type_info* _ownerType = &typeid(void);
  const char* _methodName = "";
};

}  // namespace Core
