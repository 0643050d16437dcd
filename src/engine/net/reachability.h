// Whether a request is worth trying, judged from the device's network interfaces without contacting anyone.
#pragma once

#include <optional>
#include <string>

namespace engine::Reachability {

bool IsInternetReachable();
// The address names this device, which needs no network.
bool IsLoopback(const std::string& url);
bool CanReach(const std::string& url);

// Fixes the answers of IsInternetReachable and CanReach for the run. An empty value restores the real ones.
void Pretend(std::optional<bool> reachable);

}  // namespace engine::Reachability
