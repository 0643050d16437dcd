// Remembers, for each URL, who waits for it and its last successful download.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/net/http_client.h"

namespace Core {

using FinishedRequest = std::shared_ptr<const HttpResponse>;

struct ExtraInfoDownload {
  FinishedRequest www;
  // Nothing measures it.
  float timeDownload = 0;
  // The attempt that succeeded, from 0.
  int retryTime = 0;
};

// Receives null when the download has failed for good.
using DownloadCallback = std::function<void(const ExtraInfoDownload*)>;

class ResourceLoaderManager : public Singleton<ResourceLoaderManager> {
 public:
  // True when nobody has asked for the URL yet, so that the caller must fetch it.
  bool PushToQueue(const std::string& url, DownloadCallback actionCallback);
  // Answers and forgets everybody who waits for the URL.
  void DispathQueue(const std::string& url, const ExtraInfoDownload* info);

  FinishedRequest GetWWW(const std::string& url) const;
  // A failed request is not kept.
  void AddWWW(const std::string& key, FinishedRequest w);
  void FreeMemory() { dicResourceLoader.clear(); }

 private:
  std::map<std::string, FinishedRequest> dicResourceLoader;
  std::map<std::string, std::vector<DownloadCallback>> processQueue;
};

}  // namespace Core
