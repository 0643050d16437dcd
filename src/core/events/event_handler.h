// One entry on the bus: a method and its target, or a free function. Copying one allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <typeinfo>

#include "core/events/event.h"

namespace Core {

// The class that declares a handler method, and the record that it takes.
template <class Method>
struct MethodOfHandler;
template <class Declaring, class Record>
struct MethodOfHandler<void (Declaring::*)(const Record&)> {
  using Owner = Declaring;
  using Event = Record;
};
template <class Declaring, class Record>
struct MethodOfHandler<void (Declaring::*)(const Record&) const>
    : MethodOfHandler<void (Declaring::*)(const Record&)> {};

// The bare name of `Method`, read from the compiler's own spelling of this function's signature, in which it
// stands as "Method = &Class::Name" followed by "]" or ";".
template <auto Method>
constexpr std::string_view MethodNameOf() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "Method = &";
  constexpr size_t start = signature.find(marker) + marker.size();
  constexpr std::string_view qualified =
      signature.substr(start, signature.find_first_of(";]", start) - start);
  static_assert(signature.find(marker) != std::string_view::npos &&
                qualified.rfind("::") != std::string_view::npos);
  return qualified.substr(qualified.rfind("::") + 2);
}

class EventHandler {
 public:
  EventHandler() = default;

  template <auto Method, class Target>
  static EventHandler OfMethod(Target* target) {
    using Owner = typename MethodOfHandler<decltype(Method)>::Owner;
    using T = typename MethodOfHandler<decltype(Method)>::Event;
    static_assert(std::derived_from<Target, Owner> && std::derived_from<T, IEvent>);
    if (!target) return {};
    EventHandler handler(Method, MethodNameOf<Method>(), [](const EventHandler& self, const IEvent& event) {
      (static_cast<Owner*>(self._target)->*Method)(static_cast<const T&>(event));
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
  std::string_view MethodName() const { return _methodName; }

 private:
  using Invoker = void (*)(const EventHandler& self, const IEvent& event);

  template <class Callable>
  EventHandler(Callable callable, std::string_view methodName, Invoker invoke)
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
  // The method or the function itself, which is what tells one handler from another.
  std::array<std::byte, sizeof(void (EventHandler::*)())> _callable{};
  // Set only when the target is a scene object.
  std::shared_ptr<bool> _targetIsAlive;
  const std::type_info* _ownerType = &typeid(void);
  std::string_view _methodName;
};

}  // namespace Core
