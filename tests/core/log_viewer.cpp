/*
 * Runs a TCP server on one thread and gathers what each client sends in a string of its own. The
 * constructor opens the port and starts the thread; from then on Serve does the accepting, reading
 * and closing, and callers steer it through atomic flags that it looks at once per round. The
 * strings are shared with callers under a mutex and outlive their connections.
 */
#include "log_viewer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace Core {
namespace {

constexpr std::string_view EndMarker = "<EOF>";
constexpr int SmallBuffer = 4096;
constexpr int PollMilliseconds = 10;

}  // namespace

LogViewer::LogViewer(int port) {
  _listener = socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  // Set before listening, so that accepted connections inherit it.
  setsockopt(_listener, SOL_SOCKET, SO_RCVBUF, &SmallBuffer, sizeof SmallBuffer);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(_listener, 8) != 0)
    throw std::runtime_error("The log viewer cannot listen on port " + std::to_string(port));
  // For port 0 the system picks a free port, so the real number has to be read back from the
  // socket.
  socklen_t length = sizeof address;
  getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
  _port = ntohs(address.sin_port);
  // Started last, because the thread uses the listener at once.
  _thread = std::thread([this] { Serve(); });
}

LogViewer::~LogViewer() {
  // The order matters: Serve polls the listener until it sees the flag, so the socket may be
  // closed only after the join.
  _isClosing = true;
  _thread.join();
  close(_listener);
}

std::vector<std::string> LogViewer::Streams() const {
  const std::scoped_lock lock(_mutex);
  return _streams;
}

std::vector<std::string> LogViewer::Records(const std::string& stream) {
  std::vector<std::string> records;
  // The marker stays part of its record: "a<EOF>b<EOF>c" gives "a<EOF>" and "b<EOF>".
  for (size_t start = 0, end; (end = stream.find(EndMarker, start)) != stream.npos;
       start = end + EndMarker.size())
    records.push_back(stream.substr(start, end + EndMarker.size() - start));
  return records;
}

std::vector<std::string> LogViewer::AllRecords() const {
  std::vector<std::string> records;
  for (const std::string& stream : Streams())
    for (std::string& record : Records(stream)) records.push_back(std::move(record));
  return records;
}

void LogViewer::HangUp() {
  // Serve clears the flag after closing, so the connections are closed when this returns. Without
  // a running Serve the wait would never end.
  _isHangingUp = true;
  while (_isHangingUp) std::this_thread::sleep_for(std::chrono::milliseconds(PollMilliseconds));
}

void LogViewer::Serve() {
  // Place 0 belongs to the listener, so loops over connections start at 1; the 0 in `streamOf`
  // only keeps both lists aligned.
  std::vector<pollfd> watched{{.fd = _listener, .events = POLLIN}};
  // The stream of each open connection, by its place in `watched`.
  std::vector<size_t> streamOf{0};
  while (!_isClosing) {
    if (_isHangingUp) {
      for (size_t i = 1; i < watched.size(); ++i) close(watched[i].fd);
      watched.resize(1);
      streamOf.resize(1);
      _isHangingUp = false;
    }
    // With no events asked for, poll reports errors and hang-ups but no data. Unread bytes then
    // stay in the socket until its buffer is full.
    for (size_t i = 1; i < watched.size(); ++i) watched[i].events = _isReading ? POLLIN : 0;
    if (poll(watched.data(), watched.size(), PollMilliseconds) <= 0) continue;
    if (watched[0].revents & POLLIN) {
      const int connection = accept(_listener, nullptr, nullptr);
      const std::scoped_lock lock(_mutex);
      watched.push_back({.fd = connection, .events = POLLIN});
      // The size before the new string is added is the index that string will get.
      streamOf.push_back(_streams.size());
      _streams.emplace_back();
    }
    for (size_t i = 1; i < watched.size(); ++i) {
      if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[SmallBuffer];
      const ssize_t received = recv(watched[i].fd, buffer, sizeof buffer, 0);
      if (received > 0) {
        const std::scoped_lock lock(_mutex);
        _streams[streamOf[i]].append(buffer, static_cast<size_t>(received));
      } else {
        // Zero bytes mean that the client has closed, a negative result is an error; either way
        // the connection goes, but its text stays in `_streams`.
        close(watched[i].fd);
        watched.erase(watched.begin() + static_cast<std::ptrdiff_t>(i));
        streamOf.erase(streamOf.begin() + static_cast<std::ptrdiff_t>(i));
        // The next connection has moved into this place; without stepping back the loop would skip
        // it.
        --i;
      }
    }
  }
  for (size_t i = 1; i < watched.size(); ++i) close(watched[i].fd);
}

}  // namespace Core
