// Reads any bytes as the remote values server's answer, and each value as the numbers the game takes from it.
#include "engine/net/remote_values.h"

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/scene/main_thread.h"
#include "engine/store/json_mapper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::RemoteValues client;
  static constexpr engine::JsonMapper Json;

  const std::string body(reinterpret_cast<const char*>(data), size);
  const auto values = engine::RemoteValues::Parse(body);
  if (!values) return 0;
  client.SetDefaults(*values, [] {});
  engine::MainThread::RunPosted();
  for (const auto& [key, value] : *values) {
    if (client.Text(key) != value) std::abort();
    Json.TryMap<std::vector<int>>(value);
  }
  // A whole number that the server sends is the number that the game takes.
  const auto sent = nlohmann::json::parse(body);
  for (const auto& [key, value] : sent.items()) {
    const bool fits = value.is_number_unsigned() ? std::in_range<std::int64_t>(value.get<std::uint64_t>())
                                                 : value.is_number_integer();
    if (fits && client.Integer(key) != value.get<std::int64_t>()) std::abort();
  }
  return 0;
}
