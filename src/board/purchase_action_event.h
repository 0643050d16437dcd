// A request to spend coins, with the callbacks that answer it.
#pragma once

#include <functional>
#include <string>

#include "core/enum_names.h"
#include "core/events/event.h"

namespace Core {

NAMED_ENUM(PurchaseAction, Level, VirtualItem, IAPItem, Skill);

struct PurchaseActionEvent : IEvent {
  using Callback = std::function<void()>;

  PurchaseActionEvent(std::string query, Callback onSuccessCallback, Callback onFailCallback = nullptr);

  std::string QueryStr;
  PurchaseAction Action;
  Callback OnSuccessCallback;
  Callback OnFailCallback;
};

}  // namespace Core
