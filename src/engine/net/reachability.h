// Whether a request is worth trying, judged from the device's network interfaces without contacting anyone.
#pragma once

#include <optional>
#include <string>

namespace engine::Reachability {

bool IsInternetReachable();
// An address on this very device needs no network.
bool CanReach(const std::string& url);

// Fixes the answers of IsInternetReachable and CanReach for the run. An empty value restores the real ones.
void Pretend(std::optional<bool> reachable);

}  // namespace engine::Reachability
