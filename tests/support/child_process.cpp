/*
 * Starts a program by fork and exec, with its output and errors going to files in a temporary
 * folder that can be read while it runs. ExitCode polls without blocking and keeps the first
 * result, on which Signal and Wait then rely. The destructor asks the program to end and kills it
 * if it has not.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/waiting.h"

namespace support {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  const std::string output = _streams / "output", errors = _streams / "errors";

  _pid = fork();
  if (_pid < 0) throw std::runtime_error("cannot start " + command.at(0));
  if (_pid > 0) return;
  // Even a test that crashes leaves no process behind.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  dup2(creat(output.c_str(), 0600), STDOUT_FILENO);
  dup2(creat(errors.c_str(), 0600), STDERR_FILENO);
  execvp(arguments[0], arguments.data());
  // Reached only if exec fails. Plain exit would run the test process's own exit handlers in this
  // copy of it.
  _exit(127);
}

ChildProcess::~ChildProcess() {
  Signal(SIGTERM);
  if (Wait()) return;
  Signal(SIGKILL);
  Wait();
}

void ChildProcess::Signal(int number) const {
  // Once the exit has been collected, the system may give the number to another process.
  if (!_exitCode) kill(_pid, number);
}

std::optional<int> ChildProcess::ExitCode() {
  if (int status = 0; !_exitCode && waitpid(_pid, &status, WNOHANG) == _pid) {
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return _exitCode;
}

std::optional<int> ChildProcess::Wait() {
  Eventually([this] { return ExitCode().has_value(); });
  return _exitCode;
}

std::string ChildProcess::Output() const { return ReadAll(_streams / "output"); }

std::string ChildProcess::Errors() const { return ReadAll(_streams / "errors"); }

}  // namespace support
