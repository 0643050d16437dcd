// Downloads with a time-out, retries in the background, and a limit on the requests in flight.
#pragma once

#include "services/resource_loader_manager.h"

namespace Core {

class DownloadFileUtil : public Singleton<DownloadFileUtil> {
 public:
  // Is told the answer of a first attempt that failed, before its retries begin.
  using FailureCallback = std::function<void(const HttpResponse&)>;

  // Ends after the first attempt, or at once when the URL is being fetched already. Unless that attempt
  // succeeded or was the only one, the callback comes later. Throws when the URL is empty.
  Routine OnDownloadFile(std::string url, DownloadCallback resultCallback, int secondTimeout, int maxRetry,
                         FailureCallback onFirstFailure = {});

  float TotalDownloadedBytes = 0;

 private:
  static constexpr int maxDownloadProcess = 7;
  // Seconds between two looks for a free slot.
  static constexpr float waitDownloadProcess = 0.1f;

  Routine OnDownloadFileRoutine(std::string url, int secondTimeout, int maxRetry, int retryCount,
                                FailureCallback onFailure = {});
  void RetryAttempDownloadFile(const std::string& url, int secondTimeout, int maxRetry, int retryCount);

  int currentDownloadProcess = 0;
  HttpClient _http;
};

}  // namespace Core
