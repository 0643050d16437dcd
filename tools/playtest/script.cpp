/*
 * Turns lines of text into calls on a Driver and answers each with a JSON object. RunScript reads
 * the lines, RunCommand splits one into words and looks the first up in a table, and the handler
 * found there checks its arguments before it touches the driver. Bad input of any kind is thrown
 * as a DriverError and caught in RunCommand, so one bad line does not end the script. The
 * description of the game is added whether the command worked or not.
 */
#include "playtest/script.h"

#include <charconv>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

#include "playtest/driver.h"
#include "playtest/game_report.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

// Cuts at whitespace, so runs of blanks and a trailing '\r' leave no empty words.
Words Split(const std::string& line) {
  std::istringstream stream(line);
  Words words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The command itself is words[0], hence the one more: "tap 3 4" has three words for two arguments.
void ExpectCount(const Words& words, std::size_t arguments, const char* usage) {
  if (words.size() != arguments + 1) throw DriverError(std::string("usage: ") + usage);
}

template <class Number>
Number ParseNumber(const std::string& text) {
  Number value{};
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12x" stops at the 'x' and is refused, as are an empty text
  // and a number too large for the type.
  if (failure != std::errc() || end != text.data() + text.size())
    throw DriverError("'" + text + "' is not a number");
  return value;
}

engine::Vec2 ParsePoint(const std::string& x, const std::string& y) {
  return {ParseNumber<float>(x), ParseNumber<float>(y)};
}

SwipeDirection ParseDirection(const std::string& text) {
  for (const SwipeDirection direction :
       {SwipeDirection::Up, SwipeDirection::Down, SwipeDirection::Left, SwipeDirection::Right}) {
    if (text == NameOf(direction)) return direction;
  }
  throw DriverError("a swipe goes up, down, left or right, not " + text);
}

// The rest of the line after the first `count` words, as it was written.
std::string Remainder(const std::string& line, int count) {
  // Each round skips blanks, then a word. For "shot a.png\r" with count 1, `at` goes 0, 4, then 5,
  // and `end` is 9, which gives "a.png". If the words run out, `at` becomes npos and stays so
  // through later searches, and the answer is empty.
  std::size_t at = 0;
  for (int i = 0; i < count; ++i) {
    at = line.find_first_not_of(" \t", at);
    at = line.find_first_of(" \t", at);
  }
  at = line.find_first_not_of(" \t", at);
  if (at == std::string::npos) return {};
  const std::size_t end = line.find_last_not_of(" \t\r");
  return line.substr(at, end - at + 1);
}

using Command = std::function<void(Driver&, const Words&, const std::string& line)>;

// Built on the first call and kept from then on. A new command needs only an entry here; its
// handler must check the word count before it indexes `words`.
const std::map<std::string, Command>& Commands() {
  static const std::map<std::string, Command> commands{
      {"frames",
       [](Driver& driver, const Words& words, const std::string&) {
         ExpectCount(words, 1, "frames N");
         driver.Frames(ParseNumber<int>(words[1]));
       }},
      {"settle",
       [](Driver& driver, const Words& words, const std::string&) {
         ExpectCount(words, 0, "settle");
         driver.Settle();
       }},
      {"swipe",
       [](Driver& driver, const Words& words, const std::string&) {
         ExpectCount(words, 1, "swipe up|down|left|right");
         driver.Swipe(ParseDirection(words[1]));
       }},
      {"tap",
       [](Driver& driver, const Words& words, const std::string&) {
         ExpectCount(words, 2, "tap X Y");
         driver.Tap(ParsePoint(words[1], words[2]));
       }},
      {"drag",
       [](Driver& driver, const Words& words, const std::string&) {
         ExpectCount(words, 4, "drag X1 Y1 X2 Y2");
         driver.Drag(ParsePoint(words[1], words[2]), ParsePoint(words[3], words[4]));
       }},
      {"tap-cell",
       [](Driver& driver, const Words& words, const std::string&) {
         ExpectCount(words, 2, "tap-cell ROW COL");
         driver.TapCell(ParseNumber<int>(words[1]), ParseNumber<int>(words[2]));
       }},
      {"press",
       [](Driver& driver, const Words& words, const std::string&) {
         ExpectCount(words, 1, "press PATH");
         driver.Press(words[1]);
       }},
      {"play",
       [](Driver& driver, const Words& words, const std::string&) {
         ExpectCount(words, 1, "play LEVEL");
         driver.Play(ParseNumber<int>(words[1]));
       }},
      {"post",
       [](Driver& driver, const Words& words, const std::string& line) {
         // Only a lower bound, because the query may hold blanks. It is taken from the raw line,
         // which keeps its inner spacing; the joined words would lose it.
         if (words.size() < 3) throw DriverError("usage: post ui|board|user|sound QUERY");
         driver.Post(words[1], Remainder(line, 2));
       }},
      {"pause",
       [](Driver& driver, const Words& words, const std::string&) {
         ExpectCount(words, 0, "pause");
         driver.SetPaused(true);
       }},
      {"resume",
       [](Driver& driver, const Words& words, const std::string&) {
         ExpectCount(words, 0, "resume");
         driver.SetPaused(false);
       }},
      {"shot",
       [](Driver& driver, const Words& words, const std::string& line) {
         if (words.size() < 2) throw DriverError("usage: shot FILE");
         driver.Shot(Remainder(line, 1));
       }},
  };
  return commands;
}

}  // namespace

// Two separate try blocks, so that a failed command still gets the game described. If the
// description fails as well, its error text replaces the command's.
Json RunCommand(Driver& driver, const std::string& line) {
  Json answer{{"ok", true}};
  try {
    const Words words = Split(line);
    if (words.empty()) throw DriverError("the line holds no command");
    const auto command = Commands().find(words[0]);
    if (command == Commands().end()) throw DriverError("no command is called '" + words[0] + "'");
    command->second(driver, words, line);
  } catch (const std::exception& failure) {
    answer["ok"] = false;
    answer["error"] = failure.what();
  }
  try {
    answer.update(DescribeGame(driver));
  } catch (const std::exception& failure) {
    answer["ok"] = false;
    answer["error"] = std::string("the game could not be described: ") + failure.what();
  }
  return answer;
}

void RunScript(Driver& driver, std::istream& in, std::ostream& out) {
  for (std::string line; std::getline(in, line);) {
    // The '\r' is here for files with Windows line ends, whose blank lines still hold that one
    // character.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    out << RunCommand(driver, line).dump() << std::endl;
  }
}

}  // namespace playtest
