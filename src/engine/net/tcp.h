// Outgoing TCP connections that never make their caller wait for the peer.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The background thread on which connections do their work and run their completions.
class SocketThread {
 public:
  SocketThread();
  // Waits for the last completion, so its connections must be closed and no lock of theirs be held.
  ~SocketThread();

 private:
  friend class TcpConnection;
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

// Usable from any thread, one at a time.
class TcpConnection {
 public:
  // `failure` is empty on success.
  using Completion = std::function<void(const std::string& failure)>;

  // While the peer does not read, this many messages wait; beyond it the oldest are dropped, whole.
  static constexpr size_t MostWaitingMessages = 2000;

  // Returns at once. Looks the host up in the background and connects to its first address; `onConnected`
  // reports the end of both, and a failed lookup as a failure. `onSent` reports the end of every write.
  TcpConnection(SocketThread& thread, const std::string& host, int port, Completion onConnected,
                Completion onSent);
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;
  // Closes in the background, after a short while at most for what is still unsent.
  ~TcpConnection();

  // Messages go out in order, one after the other. Throws before the connection is up and after it broke.
  void Send(std::string message);

 private:
  class Stream;
  std::shared_ptr<Stream> _stream;
};

}  // namespace engine
