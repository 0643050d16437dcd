/*
 * Plays a small campaign and checks its CSV table for consistency rather than for fixed results,
 * so that a change in how well the player does need not break it. A second test covers the parsing
 * of level ranges.
 */
#include "playtest/campaign.h"

#include <gtest/gtest.h>

#include <sstream>

namespace playtest {
namespace {

std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    // An empty cell at the end of a line is not returned, so a row lacking its last value fails
    // the size check below.
    for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

TEST(CampaignTest, EveryRunOfEveryLevelIsPlayedAndCounted) {
  std::ostringstream out, problems;
  const int failed =
      RunCampaign({.Seed = 5, .Levels = std::pair{1, 2}, .Runs = 3, .Workers = 2}, out, problems);
  EXPECT_EQ(failed, 0) << problems.str();
  const auto rows = ReadCsv(out.str());
  // The heading and one row for each of the two levels, which also makes rows[level] the row of
  // that level.
  ASSERT_EQ(rows.size(), 3u) << out.str();
  EXPECT_EQ(rows[0], (std::vector<std::string>{"level", "runs", "wins", "mean_moves_left", "stars1", "stars2",
                                               "stars3"}));
  for (int level = 1; level <= 2; ++level) {
    const auto& row = rows[level];
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[0], std::to_string(level));
    EXPECT_EQ(row[1], "3");
    const int wins = std::stoi(row[2]);
    EXPECT_EQ(std::stoi(row[4]) + std::stoi(row[5]) + std::stoi(row[6]), wins)
        << "a win earns one to three stars";
    // The mean has to be above zero exactly when at least one run was won.
    EXPECT_EQ(std::stod(row[3]) > 0, wins > 0);
  }

  // The same seed plays the same runs.
  std::ostringstream again;
  // Three workers instead of two: the table must not depend on how the runs are shared out.
  RunCampaign({.Seed = 5, .Levels = std::pair{1, 2}, .Runs = 3, .Workers = 3}, again, problems);
  EXPECT_EQ(again.str(), out.str());
}

TEST(CampaignTest, ReadsALevelRangeOrOneLevel) {
  EXPECT_EQ(ParseLevelRange("3-17"), std::pair(3, 17));
  EXPECT_EQ(ParseLevelRange("9"), std::pair(9, 9));
  for (const char* bad : {"", "0-3", "5-2", "1-", "-4", "1-2x", "1:4"})
    EXPECT_THROW(ParseLevelRange(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace playtest
