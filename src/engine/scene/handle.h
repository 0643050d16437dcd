// Weak references to engine objects: they test false once the object is gone, and using one then throws.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>

namespace engine {

[[noreturn]] void ThrowAbsent(std::string_view what);

// The value behind a pointer, handle or optional. Throws, naming `what`, when there is none.
template <class Pointer>
auto& Require(Pointer&& pointer, std::string_view what) {
  if (!pointer) ThrowAbsent(what);
  return *pointer;
}

// The base of everything that a Handle can refer to and a tween can belong to.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { MarkGone(); }

  // Turns false when the object is destroyed, and can be kept beyond that.
  const std::shared_ptr<bool>& Liveness() const { return _alive; }

 protected:
  void MarkGone() { *_alive = false; }

 private:
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* object)
      : _object(object), _alive(object ? object->Liveness() : nullptr) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U& object) : Handle(&object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : Handle(other.Get()) {}

  // The object, or null when the handle is empty or the object is gone.
  T* Get() const { return _alive && *_alive ? _object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return Require(Get(), "the object of a handle"); }
  T* operator->() const { return &**this; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* _object = nullptr;
  std::shared_ptr<bool> _alive;
};

template <class T>
Handle(T*) -> Handle<T>;
template <std::derived_from<Object> T>
Handle(T&) -> Handle<T>;

}  // namespace engine
