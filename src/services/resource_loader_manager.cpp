/*
 * Joins requests for the same URL, so that the first caller fetches and the later ones only wait,
 * and keeps successful responses until FreeMemory. The fetching caller must end the wait with
 * DispathQueue, because until then PushToQueue returns false for that URL.
 */
#include "services/resource_loader_manager.h"

#include "engine/platform/log.h"

namespace Core {

bool ResourceLoaderManager::PushToQueue(const std::string& url, DownloadCallback actionCallback) {
  // The entry is made even without a callback, as its presence alone marks the URL as asked for.
  const auto [entry, isNew] = processQueue.try_emplace(url);
  if (actionCallback) entry->second.push_back(std::move(actionCallback));
  return isNew;
}

void ResourceLoaderManager::DispathQueue(const std::string& url, const ExtraInfoDownload* info) {
  const auto entry = processQueue.find(url);
  if (entry == processQueue.end()) return;
  // By index and by value, because a callback may ask for the same URL and so lengthen the list.
  for (std::size_t i = 0; i < entry->second.size(); ++i) {
    const DownloadCallback callback = entry->second[i];
    engine::Log::Guard("a download's callback", [&] { callback(info); });
  }
  // Erased only after the loop, so a callback that asks for this URL again joins the list and is
  // answered by the same loop.
  processQueue.erase(entry);
}

FinishedRequest ResourceLoaderManager::GetWWW(const std::string& url) const {
  const auto found = dicResourceLoader.find(url);
  return url.empty() || found == dicResourceLoader.end() ? nullptr : found->second;
}

void ResourceLoaderManager::AddWWW(const std::string& key, FinishedRequest w) {
  if (w && w->Error.empty()) dicResourceLoader[key] = std::move(w);
}

}  // namespace Core
