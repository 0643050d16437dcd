// How long the game's frame spends on setting the log viewer's address when nobody listens there. The lookup,
// the attempt and its refusal all happen in the background.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/logging/tessik_target.h"

namespace {

// A loopback port that was free a moment ago.
int DeadPort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

void AddressWithNobodyListening(benchmark::State& state) {
  Core::TessikTarget sink("127.0.0.1", DeadPort());
  // Not connected, so every setting starts a new attempt.
  for (auto _ : state) sink.SetIp("127.0.0.1");
}
BENCHMARK(AddressWithNobodyListening)->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
