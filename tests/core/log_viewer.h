// A log viewer on a loopback port: it accepts connections and keeps what each one sends, and can stop reading
// or hang up, as a real viewer can.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Core {

class LogViewer {
 public:
  // On a free port, or on `port`.
  explicit LogViewer(int port = 0);
  ~LogViewer();

  int Port() const { return _port; }
  // What each connection has sent so far, in the order in which they came.
  std::vector<std::string> Streams() const;
  // Splits the stream of one connection at the end marker; an unfinished record at the end is left out.
  static std::vector<std::string> Records(const std::string& stream);
  std::vector<std::string> AllRecords() const;

  // Stops reading, with a small receive buffer, so that the sender's side fills up.
  void StopReading() { _isReading = false; }
  void ResumeReading() { _isReading = true; }
  // Closes every connection that is open now.
  void HangUp();

 private:
  void Serve();

  int _listener = -1;
  int _port = 0;
  std::atomic<bool> _isReading = true;
  std::atomic<bool> _isClosing = false;
  std::atomic<bool> _isHangingUp = false;
  mutable std::mutex _mutex;
  std::vector<std::string> _streams;
  std::thread _thread;
};

}  // namespace Core
