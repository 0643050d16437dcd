// Settings that a server can change without a new build: one JSON object, fetched and then activated.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/net/http_client.h"
#include "engine/scene/handle.h"

namespace engine {

// How an asynchronous call ended.
enum class TaskEnd { Pending, Completed, Faulted, Canceled };
enum class FetchStatus { Pending, Success, Failure };
// NoServer: the client has no address to fetch from.
enum class FetchFailure { None, Throttled, Error, NoServer };

struct FetchInfo {
  FetchStatus Status = FetchStatus::Pending;
  FetchFailure Failure = FetchFailure::None;
  // In seconds since 1970.
  std::int64_t ThrottledUntil = 0;
};

// Every callback runs in a later frame, unless the client is gone by then.
class RemoteValues : public Object {
 public:
  // A string value is held as its content, any other as its JSON text.
  using Values = std::map<std::string, std::string>;

  static constexpr int TimeoutSeconds = 10;

  // Takes the server's address from ServiceAddresses. Without one, every fetch fails, and the defaults hold.
  RemoteValues();

  // The values in a server's answer; none unless it is a JSON object of a modest depth.
  static std::optional<Values> Parse(const std::string& body);

  void SetDefaults(Values defaults, std::function<void()> done);
  // Asks the server, unless the last successful fetch is younger than the expiry.
  void Fetch(double cacheExpirySeconds, std::function<void(TaskEnd)> done);
  const FetchInfo& LastFetch() const { return _lastFetch; }
  // Makes the fetched values the current ones, and tells whether that changed any.
  void Activate(std::function<void(bool changed)> done);

  // The active value, else the default, else an empty text.
  std::string Text(const std::string& key) const;
  // The active value if it is a whole number, else the default if that is one, else 0.
  std::int64_t Integer(const std::string& key) const;

 private:
  TaskEnd Accept(const HttpResponse& response);
  void Later(std::function<void()> work) const;

  std::string _address;
  Values _defaults;
  Values _fetched;
  Values _active;
  FetchInfo _lastFetch;
  std::optional<double> _fetchedAt;
  HttpClient _http;
};

}  // namespace engine
