// Times frames one by one and reports their spread, and reads how much memory the process holds.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <vector>

namespace bench {

// The time that this thread has spent on a core, in milliseconds. Unlike the wall clock it leaves out the
// time that other processes had the core, and the waits for the disk.
inline double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

class FrameRecord {
 public:
  using Clock = std::chrono::steady_clock;

  // By the wall clock, or by this thread's time on a core.
  explicit FrameRecord(bool onCore = false) : _onCore(onCore) {}

  void Begin() {
    _start = Clock::now();
    _startOnCore = ThreadMilliseconds();
  }
  void End() {
    _milliseconds.push_back(_onCore
                                ? ThreadMilliseconds() - _startOnCore
                                : std::chrono::duration<double, std::milli>(Clock::now() - _start).count());
  }
  void Add(double milliseconds) { _milliseconds.push_back(milliseconds); }

  const std::vector<double>& Milliseconds() const { return _milliseconds; }
  std::size_t Count() const { return _milliseconds.size(); }
  double Total() const {
    double total = 0;
    for (double frame : _milliseconds) total += frame;
    return total;
  }
  // The share-th quantile, by the nearest rank.
  double Quantile(double share) const {
    if (_milliseconds.empty()) return 0;
    std::vector<double> sorted = _milliseconds;
    std::ranges::sort(sorted);
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
  }
  double Worst() const { return _milliseconds.empty() ? 0 : std::ranges::max(_milliseconds); }

  // Median, 99th percentile and worst frame, in milliseconds, and the number of frames.
  void Report(benchmark::State& state, const std::string& prefix = "") const {
    state.counters[prefix + "frames"] = static_cast<double>(Count());
    state.counters[prefix + "p50_ms"] = Quantile(0.5);
    state.counters[prefix + "p99_ms"] = Quantile(0.99);
    state.counters[prefix + "worst_ms"] = Worst();
  }

 private:
  bool _onCore;
  Clock::time_point _start;
  double _startOnCore = 0;
  std::vector<double> _milliseconds;
};

// The most resident memory the process has had, in megabytes.
inline double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The resident memory now, in megabytes.
inline double ResidentMegabytes() {
  std::ifstream status("/proc/self/statm");
  long pages = 0, resident = 0;
  status >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace bench
