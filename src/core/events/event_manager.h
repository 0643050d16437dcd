// The event bus: it hands each published record at once to the handlers of its type, in registration order.
#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/events/event_handler.h"

namespace Core {

class IEventDispatcher {
 public:
  virtual ~IEventDispatcher() = default;

  // Registers `Method` of `target`, as in AddEventHandler<&GUIManager::OnGameStateChange>(this). A scene
  // object that is destroyed while registered is dropped with a warning that names the class and the method.
  // Any other target must outlive its registration.
  template <auto Method, class Target>
  void AddEventHandler(Target* target) {
    Add(typeid(typename MethodOfHandler<decltype(Method)>::Event), EventHandler::OfMethod<Method>(target));
  }
  template <std::derived_from<IEvent> T>
  void AddEventHandler(void (*function)(const T&)) {
    Add(typeid(T), EventHandler::OfFunction(function));
  }

  // Removes the first equal handler, if there is one.
  template <auto Method, class Target>
  void RemoveEventHandler(Target* target) {
    Remove(typeid(typename MethodOfHandler<decltype(Method)>::Event), EventHandler::OfMethod<Method>(target));
  }
  template <std::derived_from<IEvent> T>
  void RemoveEventHandler(void (*function)(const T&)) {
    Remove(typeid(T), EventHandler::OfFunction(function));
  }

  // The static type chooses the handlers, and those registered at this moment are the ones that run. What
  // one of them throws is logged, and the rest still run.
  template <class T>
  requires std::derived_from<std::remove_reference_t<T>, IEvent>
  void HandleEvent(T&& eventObject) { Publish(typeid(T), eventObject); }
  template <std::derived_from<IEvent> T>
  void HandleEvent(T* eventObject) {
    if (eventObject) HandleEvent(*eventObject);
  }

 private:
  virtual void Add(const std::type_info& type, const EventHandler& handler) = 0;
  virtual void Remove(const std::type_info& type, const EventHandler& handler) = 0;
  virtual void Publish(const std::type_info& type, IEvent& eventObject) = 0;
};

class EventManager final : public IEventDispatcher {
 public:
  // Leaves `callback` to the next tick of the MainThreadTaskContext.
  void Dispatch(std::function<void()> callback);
  int CountHandlers() const;

 private:
  using Handlers = std::vector<EventHandler>;

  void Add(const std::type_info& type, const EventHandler& handler) override;
  void Remove(const std::type_info& type, const EventHandler& handler) override;
  void Publish(const std::type_info& type, IEvent& eventObject) override;
  void DropDestroyed(const std::type_info& type, const EventHandler& handler);

  std::unordered_map<std::type_index, Handlers> _eventHandlers;
  // Spare snapshots, one for each level of nesting reached so far, so that publishing allocates nothing.
  std::vector<Handlers> _temporaryArrayPool;
};

}  // namespace Core
