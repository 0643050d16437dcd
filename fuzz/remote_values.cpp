// Reads any bytes as the remote values server's answer, and each value as the numbers the game takes from it.
#include "engine/net/remote_values.h"

#include <cstdint>
#include <string>

#include "engine/scene/main_thread.h"
#include "engine/store/json_mapper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::RemoteValues client;
  static constexpr engine::JsonMapper Json;

  const auto values = engine::RemoteValues::Parse(std::string(reinterpret_cast<const char*>(data), size));
  if (!values) return 0;
  client.SetDefaults(*values, [] {});
  engine::MainThread::RunPosted();
  for (const auto& [key, value] : *values) {
    if (client.Text(key) != value) std::abort();
    client.Integer(key);
    Json.TryMap<std::vector<int>>(value);
  }
  return 0;
}
