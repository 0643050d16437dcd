// The way from background threads back into the frame loop.
#pragma once

#include <functional>
#include <memory>

namespace engine {

// A ticket for work that goes on outside the frame loop, such as a request. Made on the main thread; may
// be copied to, used on and dropped on any other, even after the application is gone.
class Continuation {
 public:
  Continuation();
  // Runs `work` on the main thread in the next frame, unless the run has ended.
  void Post(std::function<void()> work) const;

 private:
  struct Ticket;
  std::shared_ptr<Ticket> _ticket;
};

namespace MainThread {

// Runs `work` in the next frame. For the main thread itself.
void Post(std::function<void()> work);
// A ticket is out, or posted work has not run yet.
bool IsWorkPending();
// The frame loop's part.
void RunPosted();

}  // namespace MainThread

}  // namespace engine
