/*
 * Judges reachability from the system's list of network interfaces, unless an answer was pretended
 * for the run, which then takes precedence.
 */
#include "engine/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/net/web_address.h"
#include "engine/scene/per_run.h"

namespace engine::Reachability {
namespace {

struct Pretence {
  std::optional<bool> IsReachable;
};

bool LeadsOutside(const ifaddrs& entry) {
  // An interface without an address has a null ifa_addr, so that is tested before the family is
  // read.
  return entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6) &&
         (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

bool IsInternetReachable() {
  if (const auto pretended = PerRun<Pretence>().IsReachable) return *pretended;
  ifaddrs* interfaces = nullptr;
  // When the system will not tell, the request itself finds out.
  if (getifaddrs(&interfaces) != 0) return true;
  const ifaddrs* entry = interfaces;
  while (entry && !LeadsOutside(*entry)) entry = entry->ifa_next;
  // The answer is taken before the list is freed, because `entry` points into it.
  const bool isReachable = entry != nullptr;
  freeifaddrs(interfaces);
  return isReachable;
}

bool CanReach(const std::string& url) {
  return PerRun<Pretence>().IsReachable.value_or(IsLoopbackAddress(url) || IsInternetReachable());
}

void Pretend(std::optional<bool> reachable) { PerRun<Pretence>().IsReachable = reachable; }

}  // namespace engine::Reachability
