/*
 * Plays many seeded runs of each level in parallel children and adds the results up into a CSV
 * table. RunCampaign lists the jobs, and each child plays its share and reports one line of text
 * per run. The parent parses those lines into one Tally per level, so the two line formats have to
 * match on both sides.
 */
#include "playtest/campaign.h"

#include <fmt/format.h>

#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "playtest/level_run.h"
#include "playtest/parallel.h"

namespace playtest {
namespace {

struct Job {
  int Level = 0;
  int Run = 0;
};

// MovesLeft is a sum over won runs, and Stars counts won runs by their stars.
struct Tally {
  int Runs = 0;
  int Wins = 0;
  long MovesLeft = 0;
  int Stars[4] = {};
};

// Within one campaign the seeds differ as long as a level has at most 10,007 runs. Seed 1, level
// 2, run 3 gives 1,000,003 + 20,014 + 3 = 1,020,020.
std::uint64_t SeedOf(std::uint64_t seed, const Job& job) {
  return seed * 1'000'003u + static_cast<std::uint64_t>(job.Level) * 10'007u +
         static_cast<std::uint64_t>(job.Run);
}

int LevelCount(const scene::GameOptions& game) {
  const auto lines = RunInChildren(1, [&](int, const ReportLine& report) {
    Driver driver(game, ReturningPlayer());
    driver.Settle();
    report(std::to_string(CountLevels()));
  });
  return std::stoi(lines.at(0));
}

}  // namespace

std::pair<int, int> ParseLevelRange(const std::string& text) {
  std::istringstream stream(text);
  int first = 0, last = 0;
  char dash = 0;
  stream >> first;
  last = first;
  // A single number such as "7" has already reached the end of the stream, so it stays both first
  // and last. "3-9" stops at the dash and reads on; "3-" fails on the missing number, and "9-3" is
  // refused for its order.
  if (stream && !stream.eof()) stream >> dash >> last;
  if (!stream || !stream.eof() || (dash && dash != '-') || first < 1 || last < first)
    throw std::invalid_argument("expected levels as A-B, such as 1-20, not '" + text + "'");
  return {first, last};
}

int RunCampaign(const CampaignPlan& plan, std::ostream& out, std::ostream& problems) {
  scene::GameOptions game = plan.Game;
  // Every run starts from its own fresh folder.
  game.App.WritableFolder.clear();
  const auto [first, last] = plan.Levels ? *plan.Levels : std::pair{1, LevelCount(game)};
  std::vector<Job> jobs;
  for (int level = first; level <= last; ++level)
    for (int run = 0; run < plan.Runs; ++run) jobs.push_back({level, run});

  // No more workers than jobs, yet at least one, so that the stride below is never 0.
  const int workers = std::max(1, std::min<int>(plan.Workers > 0 ? plan.Workers : CoreCount(), jobs.size()));
  const auto lines = RunInChildren(workers, [&](int worker, const ReportLine& report) {
    // Jobs are dealt out in turn: of three workers, worker 1 takes jobs 1, 4, 7 and so on. The
    // seed comes from the job, so the number of workers does not change a run.
    for (std::size_t i = worker; i < jobs.size(); i += workers) {
      const Job& job = jobs[i];
      game.App.Seed = SeedOf(plan.Seed, job);
      Driver driver(game, ReturningPlayer());
      SimplePlayer player(*game.App.Seed);
      try {
        const LevelOutcome outcome = PlayLevel(driver, player, job.Level);
        report(fmt::format("{} {} {} {}", job.Level, outcome.Won ? 1 : 0, outcome.MovesLeft, outcome.Stars));
      } catch (const std::exception& failure) {
        // The leading "! " tells a failed run from a result, which starts with the level's number.
        report(fmt::format("! {} {} {}", job.Level, *game.App.Seed, failure.what()));
      }
    }
  });

  std::map<int, Tally> tallies;
  int failed = 0;
  for (const std::string& line : lines) {
    std::istringstream stream(line);
    if (line.starts_with("! ")) {
      int level = 0;
      std::uint64_t seed = 0;
      std::string reason;
      stream.ignore(2) >> level >> seed;
      std::getline(stream >> std::ws, reason);
      problems << "level " << level << ", seed " << seed << ": " << reason << '\n';
      ++tallies[level].Runs;
      ++failed;
      continue;
    }
    int level = 0, won = 0, movesLeft = 0, stars = 0;
    stream >> level >> won >> movesLeft >> stars;
    Tally& tally = tallies[level];
    ++tally.Runs;
    // A lost run counts in Runs alone, which keeps it out of the mean and the stars.
    if (!won) continue;
    ++tally.Wins;
    tally.MovesLeft += movesLeft;
    ++tally.Stars[std::clamp(stars, 0, 3)];
  }
  out << "level,runs,wins,mean_moves_left,stars1,stars2,stars3\n";
  for (const auto& [level, tally] : tallies) {
    const double mean = tally.Wins ? static_cast<double>(tally.MovesLeft) / tally.Wins : 0.0;
    out << fmt::format("{},{},{},{:.2f},{},{},{}\n", level, tally.Runs, tally.Wins, mean, tally.Stars[1],
                       tally.Stars[2], tally.Stars[3]);
  }
  out.flush();
  return failed;
}

}  // namespace playtest
