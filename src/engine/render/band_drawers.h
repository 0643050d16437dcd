// Threads that draw the bands of one frame side by side.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class BandDrawers {
 public:
  // With this many threads besides the caller's; they start on the first run that needs them.
  explicit BandDrawers(int helpers) : _helperCount(helpers) {}
  BandDrawers(const BandDrawers&) = delete;
  ~BandDrawers();

  // Calls `draw` once for each band from 0 to `bands`, on the caller's thread and the helpers', and returns
  // when all are drawn.
  void Run(int bands, const std::function<void(int band)>& draw);

 private:
  // Draws bands of the current run until none is left.
  void Help(std::unique_lock<std::mutex>& lock);

  int _helperCount;
  std::vector<std::thread> _helpers;
  std::mutex _mutex;
  std::condition_variable _changed;
  const std::function<void(int)>* _draw = nullptr;
  int _bands = 0, _next = 0, _unfinished = 0;
  bool _isEnding = false;
};

}  // namespace engine
