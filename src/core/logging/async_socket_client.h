// The log sink's TCP client: it looks up, connects and sends ASCII text in the background.
#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <string_view>

#include "core/prelude.h"
#include "engine/net/tcp.h"

namespace Core::inline FrameworkHelper {

// Once set, it stays set. Nobody waits for one: a wait would hold the game's frame.
class OneWaySignal {
 public:
  void Set();
  bool IsSet();

 private:
  std::mutex _mutex;
  bool _isSet = false;
};

// What all the clients of a sink share. It must outlive them.
struct SocketContext {
  OneWaySignal connectDone;
  OneWaySignal sendDone;
  // Last, so that it has ended before the signals go.
  SocketThread Thread;
};

// The state of a receive. The sink only sends.
struct StateObject {
  static constexpr int BufferSize = 256;

  TcpConnection* workSocket = nullptr;
  std::array<std::byte, BufferSize> buffer{};
  std::string sb;
};

class AsyncSocketClient {
 public:
  AsyncSocketClient(SocketContext& context, std::string ip, int port)
      : _context(context), _port(port), _ip(std::move(ip)) {}

  // The connect succeeded. A later break does not clear it.
  bool Connected() const { return *_connected; }

  // Returns at once. `onConnected` runs on the socket thread when the attempt has ended, well or badly, the
  // host's lookup included.
  void Connect(std::function<void()> onConnected);
  // Every character outside ASCII goes out as "?". Throws when the connection is not open.
  void Send(std::string_view data);
  void Close() { _client.reset(); }

 private:
  SocketContext& _context;
  int _port;
  std::string _ip;
  // Shared with the completion, which may outlive this client.
  std::shared_ptr<std::atomic<bool>> _connected = std::make_shared<std::atomic<bool>>(false);
  std::optional<TcpConnection> _client;
};

}  // namespace Core::inline FrameworkHelper
