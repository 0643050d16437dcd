/*
 * Marks the client as initialized in a posted callback, just before the completion runs, and
 * writes a log line for each activation.
 */
#include "engine/net/social_client.h"

#include "engine/platform/log.h"
#include "engine/scene/main_thread.h"

namespace engine {

void SocialClient::Initialize(std::function<void()> onComplete, std::function<void(bool)> /*onHide*/) {
  MainThread::Post([client = Handle(this), onComplete = std::move(onComplete)] {
    client->_isInitialized = true;
    onComplete();
  });
}

void SocialClient::ActivateApp() const { Log::Info("Social client: application activated"); }

}  // namespace engine
