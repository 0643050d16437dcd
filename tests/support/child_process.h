// Another program, run for as long as this object lives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/temp_folder.h"

namespace support {

class ChildProcess {
 public:
  // To change the environment, begin the command with `env`.
  explicit ChildProcess(std::vector<std::string> command);
  ~ChildProcess();

  void Signal(int number) const;
  // The exit code, or 128 plus the signal that ended it; nothing while it runs.
  std::optional<int> ExitCode();
  std::optional<int> Wait();
  // What it has written so far.
  std::string Output() const;
  std::string Errors() const;

 private:
  engine::TempFolder _streams;
  int _pid = 0;
  std::optional<int> _exitCode;
};

}  // namespace support
