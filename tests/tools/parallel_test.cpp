/*
 * Checks that RunInChildren returns the lines of all its workers and passes a worker's failure on
 * to the caller.
 */
#include "playtest/parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace playtest {
namespace {

TEST(RunInChildrenTest, GathersEveryLineOfEveryWorker) {
  auto lines = RunInChildren(3, [](int worker, const ReportLine& report) {
    // Workers report from 0, 1000 and 2000 up, 400 lines each, so no two of the 1200 lines are
    // equal.
    for (int i = 0; i < 400; ++i) report(std::to_string(worker * 1000 + i));
  });
  ASSERT_EQ(lines.size(), 1200u);
  // Sorted first, as unique sees only neighbouring duplicates.
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end());
}

TEST(RunInChildrenTest, AWorkerThatFailsFailsTheWholeRun) {
  const auto work = [](int worker, const ReportLine& report) {
    report("begun");
    if (worker == 1) throw std::runtime_error("a broken level");
  };
  EXPECT_THROW(RunInChildren(2, work), std::runtime_error);
}

}  // namespace
}  // namespace playtest
