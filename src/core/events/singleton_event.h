// Events of which one instance is reused for every publication.
// Kept for events that would be published often; the game includes it nowhere.
#pragma once

#include <optional>

#include "core/events/event.h"
#include "core/util/type_name.h"
#include "engine/platform/log.h"
#include "engine/scene/task.h"

namespace Core {

// T is the event type that derives from it. This form carries a value until it is reset.
template <class T, class TValue = void>
class SingletonEvent : public IEvent {
 public:
  static T& GetInstance(TValue value) {
    T& instance = PerRun<T>();
    instance.Value = std::move(value);
    return instance;
  }

  TValue Value{};

  void Reset() override {
    Value = {};
    _hasValue = false;
  }

  // Reports an instance that was asked for and then never published.
  Routine Verify() {
    _hasValue = true;
    ++_referenceCount;
    co_await Seconds(VerifyAfterSeconds);
    if (--_referenceCount == 0 && _hasValue) {
      engine::Log::Error(
          "Event " + ShortNameOf(typeid(T)) +
          " was requested but not sent or Reset. This leads to dangling GC references and fragmented "
          "heaps!");
    }
  }

 private:
  static constexpr float VerifyAfterSeconds = 10;

  bool _hasValue = false;
  int _referenceCount = 0;
};

template <class T>
class SingletonEvent<T, void> : public IEvent {
 public:
  static T& GetInstance() {
    T& instance = PerRun<T>();
    instance.Request();
    return instance;
  }

  virtual void Request() {}
};

class AwakeEvent : public SingletonEvent<AwakeEvent> {};
class DestroyEvent : public SingletonEvent<DestroyEvent> {};

}  // namespace Core
