// Runs work in child processes, one for each core, since the engine keeps one game to a process.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playtest {

// Forks `workers` children; each calls `work` with its number and a way to report a line. Answers every
// line reported, in no set order. Throws, with the reasons, when a child fails or ends before it is through.
// What the children write to standard error is dropped.
using ReportLine = std::function<void(const std::string& line)>;
std::vector<std::string> RunInChildren(int workers,
                                       const std::function<void(int worker, const ReportLine&)>& work);

// The number of cores to use.
int CoreCount();

}  // namespace playtest
