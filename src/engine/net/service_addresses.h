// Where the run's online services are. Set before the scene is built; an empty address keeps its service
// offline.
#pragma once

#include <string>

#include "engine/scene/per_run.h"

namespace engine {

struct ServiceAddresses {
  std::string Analytics;
  std::string RemoteValues;
};

inline void SetServiceAddresses(ServiceAddresses addresses) {
  PerRun<ServiceAddresses>() = std::move(addresses);
}

}  // namespace engine
