#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/driver.h"
#include "playtest/script.h"

namespace {

struct Choices {
  scene::GameOptions Game;
  std::uint64_t Seed = 1;
};

int RunScriptCommand(const Choices& choices) {
  playtest::Driver driver(choices.Game);
  playtest::RunScript(driver, std::cin, std::cout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Choices choices;
  CLI::App parser("Plays Pebbledrift without a window, on a fixed step.", "playtest");
  scene::DeclareOptions(parser, choices.Game);
  parser.add_option("--seed", choices.Seed, "The seed of the game's random numbers")->capture_default_str();
  parser.require_subcommand(1);

  auto* script = parser.add_subcommand("script", "Read commands from standard input, answer each in JSON");
  CLI11_PARSE(parser, argc, argv);
  choices.Game.App.Seed = choices.Seed;

  try {
    if (script->parsed()) return RunScriptCommand(choices);
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
