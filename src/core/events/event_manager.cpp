/*
 * Keeps a list of handlers for each record type and runs them synchronously on publication. Each
 * publication walks its own copy of the list, taken from a pool, so handlers may change the
 * registrations or publish again meanwhile. Destroyed targets are found and removed during that
 * walk. Dispatch is the exception to the immediate calls: it posts its callback to the main
 * thread's task context.
 */
#include "core/events/event_manager.h"

#include <fmt/format.h>

#include "core/events/main_thread_task_context.h"
#include "core/util/collection_extensions.h"
#include "core/util/type_name.h"
#include "engine/platform/log.h"

namespace Core {

void EventManager::Add(const std::type_info& type, const EventHandler& handler) {
  // A null target or function makes an empty handler, which is ignored here.
  if (handler) CollectionExtensions::GetDefault(_eventHandlers, type).push_back(handler);
}

void EventManager::Remove(const std::type_info& type, const EventHandler& handler) {
  const auto list = _eventHandlers.find(type);
  if (list == _eventHandlers.end()) return;
  // One entry goes per call, so a handler added twice must be removed twice.
  const auto entry = std::ranges::find(list->second, handler);
  if (entry != list->second.end()) list->second.erase(entry);
}

void EventManager::Publish(const std::type_info& type, IEvent& eventObject) {
  const auto list = _eventHandlers.find(type);
  // The record is reset even when nobody listens.
  if (list == _eventHandlers.end() || list->second.empty()) return eventObject.Reset();

  // Handlers add, remove and publish as they please, so the walk is over a snapshot of its own.
  const int count = static_cast<int>(list->second.size());
  Handlers snapshot;
  if (!_temporaryArrayPool.empty()) {
    snapshot = std::move(_temporaryArrayPool.back());
    _temporaryArrayPool.pop_back();
  }
  // The iterator is not used after this copy, as a handler that registers a new type may rehash
  // the map.
  CollectionExtensions::Copy(list->second, snapshot);

  for (int i = 0; i < count; ++i) {
    const EventHandler& handler = snapshot[i];
    // Tested at each handler's turn, because an earlier one may have destroyed this target.
    if (handler.IsTargetDestroyed()) {
      DropDestroyed(type, handler);
      continue;
    }
    try {
      handler(eventObject);
    } catch (...) {
      engine::Log::CurrentException(
          fmt::format("{}'s {} handler", ShortNameOf(handler.OwnerType()), ShortNameOf(type)));
    }
  }

  // Emptying the entries lets go of the liveness flags they share, which the pool would otherwise
  // hold on to.
  CollectionExtensions::Clear(snapshot, 0, count);
  _temporaryArrayPool.push_back(std::move(snapshot));
  eventObject.Reset();
}

void EventManager::DropDestroyed(const std::type_info& type, const EventHandler& handler) {
  engine::Log::Warning(
      fmt::format("{0} destroyed but its {1} handler ({0}.{2}) is still registered, removing handler now.  "
                  "The object should remove this handler itself to minimize leaks.",
                  ShortNameOf(handler.OwnerType()), ShortNameOf(type), handler.MethodName()));
  // The handler refers to the snapshot, so erasing from the registered list leaves it intact.
  Remove(type, handler);
}

void EventManager::Dispatch(std::function<void()> callback) {
  MainThreadTaskContext::Instance().Post([callback = std::move(callback)](const std::any&) { callback(); });
}

// Entries of destroyed targets count until a publication of their type drops them.
int EventManager::CountHandlers() const {
  size_t count = 0;
  for (const auto& [type, handlers] : _eventHandlers) count += handlers.size();
  return static_cast<int>(count);
}

}  // namespace Core
