/*
 * Binds a UDP socket to port 53 of a loopback address, writes a resolver configuration that names
 * it, and mounts that over /etc/resolv.conf in a private mount namespace. A thread then counts the
 * datagrams that arrive and never replies. A step that fails and is checked leaves its reason in
 * _unavailable and ends the constructor before the thread starts.
 */
#include "silent_name_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace Core {
namespace {

// Bounds how long Listen takes to notice _isClosing, and so how long the destructor waits.
constexpr int PollMilliseconds = 10;

std::string Failure(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

SilentNameServer::SilentNameServer(int secondsToRetry) {
  // An address of the loopback range that no other process of the tests uses.
  const std::string address = "127.0.53." + std::to_string(2 + getpid() % 250);
  _socket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in where{.sin_family = AF_INET, .sin_port = htons(53)};
  inet_pton(AF_INET, address.c_str(), &where.sin_addr);
  if (bind(_socket, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0) {
    _unavailable = Failure("no name server can listen on " + address);
    return;
  }

  _settings = "/tmp/pebbledrift-resolv-" + std::to_string(getpid());
  std::ofstream(_settings) << "nameserver " << address << "\noptions timeout:" << secondsToRetry
                           << " attempts:2\n";
  // Only this thread, and the threads that it starts from now on, see the mount.
  if (unshare(CLONE_NEWNS) != 0) {
    _unavailable = Failure("this process may not have a mount namespace of its own");
    return;
  }
  // The mounts must become private before the bind mount, or it could spread to the namespace this
  // one was copied from.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount(_settings.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0) {
    _unavailable = Failure("the name server's address cannot be put in place");
    return;
  }
  _thread = std::thread([this] { Listen(); });
}

SilentNameServer::~SilentNameServer() {
  _isClosing = true;
  // After an early return there is no thread, and joining would throw. The join comes before
  // close, so Listen does not poll a closed descriptor.
  if (_thread.joinable()) _thread.join();
  close(_socket);
  if (!_settings.empty()) unlink(_settings.c_str());
}

void SilentNameServer::Listen() {
  std::array<unsigned char, 512> question{};
  pollfd waiting{.fd = _socket, .events = POLLIN};
  while (!_isClosing) {
    if (poll(&waiting, 1, PollMilliseconds) <= 0) continue;
    const ssize_t length = recv(_socket, question.data(), question.size(), 0);
    // The first two bytes are the question's number, so 0x12 0x34 gives 0x1234; anything shorter
    // has none.
    if (length < 2) continue;
    // A question asked again keeps its number.
    if (!_ids.insert(question[0] << 8 | question[1]).second) ++_repeats;
    ++_questions;
  }
}

}  // namespace Core
