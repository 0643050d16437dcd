/*
 * Shares the bands of a run between the caller and waiting helper threads. Run publishes the work
 * under _mutex, and Help claims bands with the lock held but draws with it released. One run must
 * end before the next begins.
 */
#include "engine/render/band_drawers.h"

#include <algorithm>

namespace engine {

BandDrawers::~BandDrawers() {
  {
    const std::scoped_lock lock(_mutex);
    _isEnding = true;
  }
  _changed.notify_all();
  for (std::thread& helper : _helpers) helper.join();
}

void BandDrawers::Run(int bands, const std::function<void(int band)>& draw) {
  std::unique_lock lock(_mutex);
  // The caller draws too, so 2 bands need at most one helper.
  while (static_cast<int>(_helpers.size()) < std::min(_helperCount, bands - 1)) {
    _helpers.emplace_back([this] {
      std::unique_lock helperLock(_mutex);
      while (true) {
        _changed.wait(helperLock, [this] { return _isEnding || _next < _bands; });
        if (_isEnding) return;
        Help(helperLock);
      }
    });
  }
  _draw = &draw;
  _bands = bands;
  _next = 0;
  _unfinished = bands;
  _changed.notify_all();
  Help(lock);
  // Helpers may still be drawing their last bands, and `draw` is only borrowed.
  _changed.wait(lock, [this] { return _unfinished == 0; });
  _draw = nullptr;
  _bands = 0;
}

void BandDrawers::Help(std::unique_lock<std::mutex>& lock) {
  while (_next < _bands) {
    const int band = _next++;
    const auto& draw = *_draw;
    lock.unlock();
    draw(band);
    lock.lock();
    if (--_unfinished == 0) _changed.notify_all();
  }
}

}  // namespace engine
