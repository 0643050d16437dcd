/*
 * Spreads work over forked child processes and gathers what they report as text lines. Each child
 * gets a pipe of its own, and the parent polls the read ends together until the last one closes,
 * then waits for the children. The result and the failure reason travel down the same pipe as the
 * reports, told apart by a leading control character. A child counts as done only when its closing
 * line and its exit status agree.
 */
#include "playtest/parallel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <thread>

namespace playtest {
namespace {

// The last line of a child that got through all its work, and the start of one that tells why it did not.
constexpr char Through[] =
    "\x04"
    "through";
// Kept as two literals because 'f' is a hex digit: written as one, the escape would swallow it and
// become "\x4f".
constexpr char Failed[] =
    "\x04"
    "failed ";

// A pipe may take only part of the text, so this loops until all is written. A failed write ends
// the child with status 3, which the parent counts as a failure.
void WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) ::_exit(3);
    done += static_cast<std::size_t>(written);
  }
}

[[noreturn]] void RunChild(int worker, int fd, const std::function<void(int, const ReportLine&)>& work) {
  int code = 0;
  try {
    work(worker, [fd](const std::string& line) { WriteAll(fd, line + "\n"); });
    WriteAll(fd, std::string(Through) + "\n");
  } catch (const std::exception& failure) {
    std::string reason = failure.what();
    // The parent splits at newlines, so a reason of two lines would have its second half taken for
    // a report.
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    WriteAll(fd, Failed + reason + "\n");
    code = 2;
  }
  ::close(fd);
  // The parent's state belongs to the parent: nothing of it is torn down here.
  ::_exit(code);
}

}  // namespace

// hardware_concurrency() may answer 0 when the count is unknown; that becomes 1.
int CoreCount() { return std::max(1u, std::thread::hardware_concurrency()); }

std::vector<std::string> RunInChildren(int workers,
                                       const std::function<void(int worker, const ReportLine&)>& work) {
  struct Child {
    pid_t Pid = 0;
    int Fd = -1;
    std::string Pending;
    std::string Reason;
    bool IsThrough = false;
  };
  // Text still buffered at the fork would be copied into each child and could be printed twice.
  std::cout.flush();
  std::cerr.flush();
  std::vector<Child> children;
  for (int worker = 0; worker < workers; ++worker) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error(std::string("no pipe: ") + std::strerror(errno));
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error(std::string("cannot fork: ") + std::strerror(errno));
    if (pid == 0) {
      ::close(fds[0]);
      // What the games log is for the parent's report to tell, not for the terminal.
      if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) ::dup2(null, STDERR_FILENO);
      for (const Child& other : children) ::close(other.Fd);
      RunChild(worker, fds[1], work);
    }
    ::close(fds[1]);
    // The write end is closed before the next fork, so no later child inherits it and read() sees
    // the end once this child is gone.
    children.push_back({pid, fds[0]});
  }

  std::vector<std::string> lines;
  for (std::size_t open = children.size(); open > 0;) {
    std::vector<pollfd> polled;
    // Runs parallel to `polled`. The pointers hold because `children` no longer grows.
    std::vector<Child*> owners;
    for (Child& child : children) {
      if (child.Fd < 0) continue;
      polled.push_back({child.Fd, POLLIN, 0});
      owners.push_back(&child);
    }
    if (::poll(polled.data(), polled.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
    }
    for (std::size_t i = 0; i < polled.size(); ++i) {
      if (!polled[i].revents) continue;
      Child& child = *owners[i];
      char buffer[4096];
      const ssize_t count = ::read(child.Fd, buffer, sizeof buffer);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) {
        ::close(child.Fd);
        child.Fd = -1;
        --open;
        continue;
      }
      child.Pending.append(buffer, static_cast<std::size_t>(count));
      // A read may end in mid-line: from "ab\ncd", "ab" is taken now and "cd" waits in Pending for
      // the next read.
      for (std::size_t end; (end = child.Pending.find('\n')) != std::string::npos;) {
        std::string line = child.Pending.substr(0, end);
        child.Pending.erase(0, end + 1);
        if (line == Through) {
          child.IsThrough = true;
        } else if (line.starts_with(Failed)) {
          child.Reason = line.substr(std::strlen(Failed));
        } else {
          lines.push_back(std::move(line));
        }
      }
    }
  }

  std::string failures;
  for (const Child& child : children) {
    int status = 0;
    // Comes after the pipes are drained, since a child blocked on a full pipe would never exit.
    while (::waitpid(child.Pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!child.IsThrough || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      failures += "; " + (child.Reason.empty() ? "a worker ended early" : child.Reason);
    }
  }
  if (!failures.empty()) throw std::runtime_error("a worker failed" + failures);
  return lines;
}

}  // namespace playtest
