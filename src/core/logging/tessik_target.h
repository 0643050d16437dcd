// The log target that streams the engine's messages to a developer's log viewer over TCP.
#pragma once

#include <deque>

#include "core/logging/async_socket_client.h"
#include "core/logging/core_logger.h"

namespace Core::inline FrameworkHelper {

// The form of one message on the wire. Nothing is escaped; the viewer splits the stream at "<EOF>".
std::string TessikRecord(const LogMessage& log);

// No failure leaves it, and it never retries on a timer: setting the address again is the way to retry.
class TessikTarget final : public ILogTarget {
 public:
  static constexpr int DefaultPort = 11001;
  // While there is no connection, this many messages wait; beyond it the oldest are dropped.
  static constexpr size_t MostQueuedMessages = 1000;

  // Connects at once. With an empty address or port 0 it is offline, and drops every message.
  explicit TessikTarget(std::string ip = "127.0.0.1", int port = DefaultPort);
  ~TessikTarget() override { CloseConnection(); }

  std::string Ip() const;
  // Reconnects, unless it is connected to that address already.
  void SetIp(const std::string& ip);
  bool Connected() const;

  void Print(const LogMessage& message) override;
  void Reconnect();
  void CloseConnection();

 private:
  // These four need the lock held.
  void Connect();
  void SetOffline();
  void FlushQueuedMessages();
  void Send(const LogMessage& log) { _client->Send(TessikRecord(log)); }

  void OnSocketConnected(unsigned clientNumber);

  mutable std::recursive_mutex _mutex;
  bool _connecting = false;
  std::atomic<bool> _offline = false;
  std::deque<LogMessage> _queuedMessages;
  std::string _ip;
  int _port;
  std::unique_ptr<AsyncSocketClient> _client;
  // Rises whenever a client is dropped, which tells its late completion from the present client's.
  unsigned _clientNumber = 0;
  // Last, so that every completion has run before the rest goes.
  SocketContext _sockets;
};

}  // namespace Core::inline FrameworkHelper
