// Plays the game from a script: one command a line in, one line of JSON out for each.
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>

namespace playtest {

class Driver;

// Carries out one command and answers with the game as it then stands. A command that fails answers
// "ok": false and an "error" text, and leaves the game running.
nlohmann::ordered_json RunCommand(Driver& driver, const std::string& line);
// Answers every line that is not blank, flushed at once, until the input ends.
void RunScript(Driver& driver, std::istream& in, std::ostream& out);

}  // namespace playtest
