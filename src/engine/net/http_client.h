// HTTP and HTTPS requests that run on a background thread and answer on the main thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct HttpRequest {
  std::string Url;
  // For the whole exchange, redirects included, in real time. 0 sets no limit.
  int TimeoutSeconds = 0;
  // Makes the request a POST.
  std::optional<std::string> JsonBody;
  // A longer answer is a network error, so that no server can fill the memory.
  std::size_t MaxResponseBytes = 8 << 20;
};

struct HttpResponse {
  // No whole answer arrived.
  bool IsNetworkError = false;
  // A whole answer arrived, with a status outside 200 to 299.
  bool IsHttpError = false;
  // Empty on success.
  std::string Error;
  int Status = 0;
  std::int64_t RetryAfterSeconds = 0;
  // Empty on failure.
  std::string Body;
};

// Costs nothing until its first request. Destroying it abandons the requests that are under way.
class HttpClient {
 public:
  using Completion = std::function<void(HttpResponse)>;

  HttpClient();
  ~HttpClient();

  // Returns at once. `done` may be null; it runs in a later frame, unless the client is gone by then.
  void Send(HttpRequest request, Completion done);
  // Blocks until no request is under way, or for `limit`. For closing time only.
  void WaitUntilIdle(std::chrono::milliseconds limit);

 private:
  class Worker;
  std::unique_ptr<Worker> _worker;
};

}  // namespace engine
