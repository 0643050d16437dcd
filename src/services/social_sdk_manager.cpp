/*
 * Starts the run's shared SocialClient, or only reports the activation when that client is already
 * initialised.
 */
#include "services/social_sdk_manager.h"

#include "engine/net/social_client.h"
#include "engine/platform/log.h"

namespace Core {

void SocialSdkManager::Initialize() {
  SocialClient& client = PerRun<SocialClient>();
  if (client.IsInitialized()) {
    client.ActivateApp();
    _isInitialized = true;
  } else {
    client.Initialize([manager = Handle(this)] { manager->InitCallback(); }, OnHideApp);
  }
}

void SocialSdkManager::InitCallback() {
  // Set before the client is asked how it went, because a failed start counts as ended too.
  _isInitialized = true;
  const SocialClient& client = PerRun<SocialClient>();
  if (client.IsInitialized())
    client.ActivateApp();
  else
    engine::Log::Info("The social SDK failed to initialise");
}

}  // namespace Core
