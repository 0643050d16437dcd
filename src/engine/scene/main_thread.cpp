/*
 * Passes work to the frame loop through a mailbox under a lock. Posting appends to a list;
 * RunPosted takes the whole list and runs it unlocked, so work posted meanwhile waits for the next
 * call.
 */
#include "engine/scene/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/per_run.h"

namespace engine {
namespace {

struct Mailbox {
  std::mutex Mutex;
  std::vector<std::function<void()>> Posted;
  int TicketsOut = 0;
  bool IsClosed = false;

  void Post(std::function<void()> work) {
    const std::lock_guard lock(Mutex);
    if (!IsClosed) Posted.push_back(std::move(work));
  }
  // The work is handed out, since running or dropping it may return a ticket, which takes the lock.
  std::vector<std::function<void()>> Take(bool close) {
    const std::lock_guard lock(Mutex);
    IsClosed = close;
    return std::exchange(Posted, {});
  }
  void CountTicket(int change) {
    const std::lock_guard lock(Mutex);
    TicketsOut += change;
  }
};

// Tickets share the mailbox, because they can outlive the run.
struct RunMailbox {
  std::shared_ptr<Mailbox> Box = std::make_shared<Mailbox>();
  // Closing drops the work that still waits, and later posts from surviving tickets are ignored.
  ~RunMailbox() { Box->Take(true); }
};

}  // namespace

struct Continuation::Ticket {
  // Fetched once, here, since PerRun is for the main thread only; other threads go through this
  // pointer.
  std::shared_ptr<Mailbox> Box = PerRun<RunMailbox>().Box;

  // Copies of a Continuation share one ticket, which counts as out until the last copy is gone.
  Ticket() { Box->CountTicket(1); }
  ~Ticket() { Box->CountTicket(-1); }
};

Continuation::Continuation() : _ticket(std::make_shared<Ticket>()) {}

void Continuation::Post(std::function<void()> work) const { _ticket->Box->Post(std::move(work)); }

void MainThread::Post(std::function<void()> work) { PerRun<RunMailbox>().Box->Post(std::move(work)); }

bool MainThread::IsWorkPending() {
  Mailbox& box = *PerRun<RunMailbox>().Box;
  const std::lock_guard lock(box.Mutex);
  return box.TicketsOut > 0 || !box.Posted.empty();
}

void MainThread::RunPosted() {
  for (const auto& work : PerRun<RunMailbox>().Box->Take(false)) Log::Guard("posted work", work);
}

}  // namespace engine
