// The interface of every record that travels on the bus.
#pragma once

#include "core/prelude.h"

namespace Core {

struct IEvent {
  virtual ~IEvent() = default;
  // The bus calls it after every publication.
  virtual void Reset() {}
};

}  // namespace Core
