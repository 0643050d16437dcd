/*
 * Fetches a URL once for its queued callbacks, and retries on failure. The first attempt runs
 * inside the caller's routine, while each retry is a routine of its own. An attempt holds one of
 * the limited slots from just before its request until its result is dispatched or a retry takes
 * over, so every way out after that point must give the slot back exactly once.
 */
#include "services/download_file_util.h"

#include <stdexcept>

#include "core/logging/core_logger.h"

namespace Core {

Routine DownloadFileUtil::OnDownloadFile(std::string url, DownloadCallback resultCallback, int secondTimeout,
                                         int maxRetry, FailureCallback onFirstFailure) {
  if (url.empty()) throw std::invalid_argument("url is null or empty url: " + url);
  if (secondTimeout < 0) secondTimeout = 1;
  if (!ResourceLoaderManager::Instance().PushToQueue(url, std::move(resultCallback))) co_return;
  co_await OnDownloadFileRoutine(url, secondTimeout, maxRetry, 0, std::move(onFirstFailure));
}

Routine DownloadFileUtil::OnDownloadFileRoutine(std::string url, int secondTimeout, int maxRetry,
                                                int retryCount, FailureCallback onFailure) {
  // An answer that is already held goes straight to the callbacks, without a request or a slot.
  ExtraInfoDownload result{ResourceLoaderManager::Instance().GetWWW(url), 0, retryCount};
  if (result.www) {
    ResourceLoaderManager::Instance().DispathQueue(url, &result);
    co_return;
  }

  while (currentDownloadProcess >= maxDownloadProcess) co_await Seconds(waitDownloadProcess);
  // No co_await stands between the check and this count, so no other routine can take the slot in
  // between.
  ++currentDownloadProcess;
  // Shared, because this routine can be stopped before the answer comes.
  const auto answer = std::make_shared<std::optional<HttpResponse>>();
  _http.Send({.Url = url, .TimeoutSeconds = secondTimeout},
             [answer](HttpResponse response) { *answer = std::move(response); });
  co_await Until([&answer] { return answer->has_value(); });
  result.www = std::make_shared<const HttpResponse>(std::move(**answer));

  if (result.www->IsNetworkError || result.www->IsHttpError) {
    CoreLogger::LogError(result.www->Error + " url: " + url);
    // Retries are started without this callback, so it hears of the first attempt only.
    if (onFailure) onFailure(*result.www);
    RetryAttempDownloadFile(url, secondTimeout, maxRetry, retryCount);
    co_return;
  }
  TotalDownloadedBytes += static_cast<float>(result.www->Body.size());
  ResourceLoaderManager::Instance().AddWWW(url, result.www);
  ResourceLoaderManager::Instance().DispathQueue(url, &result);
  --currentDownloadProcess;
}

void DownloadFileUtil::RetryAttempDownloadFile(const std::string& url, int secondTimeout, int maxRetry,
                                               int retryCount) {
  // retryCount starts at 0, so a maxRetry of 2 allows three attempts.
  if (retryCount < maxRetry) {
    // The retry waits for a slot of its own; keeping this one would count the download twice.
    --currentDownloadProcess;
    StartRoutine(OnDownloadFileRoutine(url, secondTimeout, maxRetry, retryCount + 1));
    CoreLogger::Log("Download fail retried");
  } else {
    // Null tells the callbacks that the download was given up.
    ResourceLoaderManager::Instance().DispathQueue(url, nullptr);
    --currentDownloadProcess;
    CoreLogger::Log("Download fail retry count reach max abort download");
  }
}

}  // namespace Core
