/*
 * Turns the command line into one set of choices, hands them to the subcommand that was named, and
 * makes its result the exit code. Zero means that the command ran through without a fault; a
 * broken rule, an unplayable run or an exception gives 1. Messages about the outcome go to
 * standard error, which keeps them apart from the script's answers and the campaign's table on
 * standard output.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/campaign.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "playtest/tour.h"

namespace {

// The parser writes straight into these fields, so they must outlive the parsing. The initial
// values of the seed and the runs are also what the help text shows as defaults.
struct Choices {
  scene::GameOptions Game;
  std::uint64_t Seed = 1;
  std::string Levels;
  int Runs = 100;
  std::int64_t Frames = 0;
  std::string TourFolder;
};

int Script(Choices& choices) {
  playtest::Driver driver(choices.Game);
  playtest::RunScript(driver, std::cin, std::cout);
  return 0;
}

int Campaign(const Choices& choices) {
  playtest::CampaignPlan plan{.Game = choices.Game, .Seed = choices.Seed, .Runs = choices.Runs};
  // Without --levels the plan keeps its own default range.
  if (!choices.Levels.empty()) plan.Levels = playtest::ParseLevelRange(choices.Levels);
  const int failed = playtest::RunCampaign(plan, std::cout, std::cerr);
  if (failed == 0) return 0;
  std::cerr << "playtest: " << failed << " runs could not be played to their end\n";
  return 1;
}

int Monkey(const Choices& choices) {
  const auto fault = playtest::RunMonkey({choices.Game, choices.Seed, choices.Frames}, std::cerr);
  if (!fault) return 0;
  // Each recalled deed brings its own leading line break, so nothing follows the colon here.
  std::cerr << "playtest: monkey: seed " << fault->Seed << ", frame " << fault->Frame << ": " << fault->Rule
            << "\nthe last deeds:" << fault->LastDeeds << '\n';
  return 1;
}

int Tour(const Choices& choices) {
  const int pictures = playtest::RunTour(choices.Game, choices.TourFolder, std::cerr);
  std::cerr << "playtest: " << pictures << " pictures in " << choices.TourFolder << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Choices choices;
  CLI::App parser("Plays Pebbledrift without a window, on a fixed step.", "playtest");
  scene::DeclareOptions(parser, choices.Game);
  parser.add_option("--seed", choices.Seed, "The seed of the game's random numbers")->capture_default_str();
  // Exactly one command is accepted, so after a successful parse one of the branches below is
  // taken.
  parser.require_subcommand(1);
  // The game's options may also follow the command.
  parser.fallthrough();

  auto* script =
      parser.add_subcommand("script", "Read commands from standard input, and answer each in JSON");
  auto* campaign = parser.add_subcommand("campaign", "Measure the win rates of a simple player, as CSV");
  campaign->add_option("--levels", choices.Levels, "The levels to play, as A-B; all by default")
      ->type_name("A-B");
  campaign->add_option("--runs", choices.Runs, "The runs of each level")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  auto* monkey = parser.add_subcommand("monkey", "Play at random and check the rules of the game");
  monkey->add_option("--frames", choices.Frames, "The frames to play")
      ->required()
      ->check(CLI::PositiveNumber);
  auto* tour = parser.add_subcommand("tour", "Picture every screen, popup and notable moment");
  tour->add_option("--out", choices.TourFolder, "The folder for the pictures")->required()->type_name("DIR");
  CLI11_PARSE(parser, argc, argv);
  // The seed has its final value only after parsing. Script and tour receive nothing but the
  // game's options, so this copy is how --seed reaches them.
  choices.Game.App.Seed = choices.Seed;

  try {
    if (script->parsed()) return Script(choices);
    if (campaign->parsed()) return Campaign(choices);
    if (monkey->parsed()) return Monkey(choices);
    if (tour->parsed()) return Tour(choices);
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
