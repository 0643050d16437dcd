// A name server on a loopback address of its own that hears every question and answers none, made this test
// process's only name server, as one that has gone away is to a player. It takes a mount namespace of the
// process's own, so nothing outside the process sees it.
#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace Core {

class SilentNameServer {
 public:
  // The resolver asks again after `secondsToRetry`.
  explicit SilentNameServer(int secondsToRetry);
  ~SilentNameServer();

  // Empty when it stands in for the name server; else why it could not, which is no fault of the game.
  const std::string& Unavailable() const { return _unavailable; }
  int Questions() const { return _questions; }
  // The questions that the resolver asked again, having waited out its time-out.
  int Repeats() const { return _repeats; }

 private:
  void Listen();

  std::string _unavailable;
  int _socket = -1;
  std::string _settings;
  std::atomic<int> _questions = 0;
  std::atomic<int> _repeats = 0;
  std::set<int> _ids;
  std::atomic<bool> _isClosing = false;
  std::thread _thread;
};

}  // namespace Core
