// A list of listeners that are called in the order in which they were added.
#pragma once

#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
 public:
  // `owner` only labels the listener for Remove. A listener that can outlive what it uses captures a Handle.
  void Add(std::function<void(Args...)> listener, const void* owner = nullptr) {
    _listeners.push_back({std::move(listener), owner});
  }
  void Remove(const void* owner) {
    std::erase_if(_listeners, [owner](const Listener& listener) { return listener.Owner == owner; });
  }
  void Clear() { _listeners.clear(); }

  // Works on a copy, so a listener may change the list.
  void operator()(Args... args) const {
    for (const Listener& listener : std::vector(_listeners)) listener.Call(args...);
  }

 private:
  struct Listener {
    std::function<void(Args...)> Call;
    const void* Owner;
  };
  std::vector<Listener> _listeners;
};

}  // namespace engine
