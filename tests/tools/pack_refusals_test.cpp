/*
 * Packs a small set of content with one fault at a time put in, and checks that the packer refuses
 * it by file, line and reason. TrialContent builds a fresh copy in a temporary folder, the Edit of
 * a Refusal breaks it through SetLine, ReplaceInLine or AddLine, and Pack turns the SourceError
 * into text for the test to search. The edits address lines by number, so the layout of
 * TrialLevels and of the copied sheets is part of the cases: a line added there shifts those after
 * it. PackTrial packs the same content unbroken, so a refusal elsewhere comes from the edit.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>

#include "engine/application.h"
#include "engine/platform/folders.h"
#include "engine/platform/temp_folder.h"
#include "pack/packer.h"
#include "pack/project_content.h"
#include "scene/board/board_scene.h"

namespace pack {
namespace {

using testing::HasSubstr;

// Three small levels whose lines the cases below point into.
constexpr std::string_view TrialLevels = R"(level 1
goals 3 x 16
moves 20
board
  .  .  .  .
  .  .  .  .
  .  .  .  .
  .  .  .  .

level 2
goals 2 x crate, 1 x 32
moves 25
drops 2 4
board
  .  .  .  .  .
  .  c1 .  c1 .
  .  .  .  .  .
  .  .  .  .  .
  .  .  .  .  .

level 3
goals 2 x 64
moves 30
board
  .  .  .  .  .  .
  .  .  .  .  .  .
  .  .  w2 w2 .  .
  .  .  w2 w2 .  .
  .  .  .  .  .  .
  .  .  .  .  .  .
)";

// The project's own kinds, sheets and atlases, with the trial levels and an override sheet of no rows.
class TrialContent {
 public:
  // Works on copies, so an edit never reaches the project's own files. The sheets are copied first
  // because the override sheet is then read back and cut down.
  TrialContent() {
    for (const char* folder : {"definitions", "tables"})
      std::filesystem::copy(ProjectContentFolder() + "/" + folder, _folder / folder);
    std::filesystem::create_directory(_folder / "levels");
    engine::Files::Write(_folder / "levels/1-trial.levels", std::string(TrialLevels));
    const std::vector<std::string> overrides = Lines("tables/LevelDefinitionOverride.csv");
    engine::Files::Write(_folder / "tables/LevelDefinitionOverride.csv",
                         overrides[0] + '\n' + overrides[1] + '\n');
  }

  std::string Path(const std::string& file) const { return _folder / file; }

  // Reads the trial copy where there is one and the project's file otherwise. SetLine writes to
  // the trial folder in either case, so a file edited for the first time gets its copy there.
  std::vector<std::string> Lines(const std::string& file) const {
    const std::string path =
        std::filesystem::exists(Path(file)) ? Path(file) : ProjectContentFolder() + "/" + file;
    std::vector<std::string> lines;
    std::istringstream text(engine::Files::Read(path));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  // Line numbers count from 1. Without a replacement, the line goes.
  void SetLine(const std::string& file, int line, const std::optional<std::string>& text) {
    std::vector<std::string> lines = Lines(file);
    // A failed assertion here leaves only this method: the test is marked as failed but runs on
    // with the file unedited.
    ASSERT_LE(line, std::ssize(lines)) << file;
    if (text)
      lines[line - 1] = *text;
    else
      lines.erase(lines.begin() + line - 1);
    std::string joined;
    // Each line gets its newline back, so the other lines keep their text, and their numbers too
    // unless a line was erased before them.
    for (const std::string& each : lines) joined += each + '\n';
    engine::Files::Write(Path(file), joined);
  }
  // Changes the first match alone, and fails the test when there is none, so that a sheet whose
  // wording has changed doesn't leave the content unbroken unnoticed.
  void ReplaceInLine(const std::string& file, int line, const std::string& from, const std::string& to) {
    std::string text = Lines(file).at(line - 1);
    ASSERT_NE(text.find(from), std::string::npos) << file << ":" << line;
    SetLine(file, line, text.replace(text.find(from), from.size(), to));
  }
  void AddLine(const std::string& file, const std::string& text) {
    // The last line is replaced by itself, a newline and the new text, which SetLine writes out as
    // two lines. The file must have a line already.
    SetLine(file, static_cast<int>(Lines(file).size()), Lines(file).back() + '\n' + text);
  }

  // The packer's refusal, or an empty text when it packed.
  std::string Pack() const {
    const engine::TempFolder shipped, server;
    try {
      const Assets assets(engine::Folders::Resources() + "/Atlases", scene::RegisterBoardTemplates());
      // The qualifier is needed: a plain Pack would find this method instead of the packer's
      // function. Other exceptions than SourceError pass through and fail the test.
      pack::Pack({_folder.Path(), shipped.Path(), server.Path(), ""}, assets);
      return "";
    } catch (const SourceError& failure) {
      return failure.what();
    }
  }

 private:
  engine::TempFolder _folder;
};

// One case: Edit breaks a fresh TrialContent, and the other fields say what the refusal must
// contain.
struct Refusal {
  const char* What;
  std::function<void(TrialContent&)> Edit;
  // The file and line that the refusal names, and a part of its reason.
  std::string File;
  int Line;
  std::string Reason;
};

// GoogleTest finds this by its name and argument, and shows the case by its words rather than as
// raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.What; }

class PackRefusals : public testing::TestWithParam<Refusal> {
 protected:
  // Lives as long as the test, so it is there before the content is made and packed.
  engine::Application _app;
};

TEST(PackTrial, PacksTheTrialContentAsItStands) {
  engine::Application app;
  EXPECT_EQ(TrialContent().Pack(), "");
}

TEST_P(PackRefusals, NamesTheFileAndLineOfTheFault) {
  TrialContent content;
  GetParam().Edit(content);
  const std::string refusal = content.Pack();
  EXPECT_THAT(refusal,
              HasSubstr(content.Path(GetParam().File) + ":" + std::to_string(GetParam().Line) + ": "));
  EXPECT_THAT(refusal, HasSubstr(GetParam().Reason));
}

const std::string Levels = "levels/1-trial.levels";
const std::string Kinds = "definitions/board_objects.csv";
const std::string Overrides = "tables/LevelDefinitionOverride.csv";
const std::string Skills = "tables/SkillDefinitions.csv";

INSTANTIATE_TEST_SUITE_P(
    Content, PackRefusals,
    testing::Values(
        Refusal{"an unknown kind as a goal",
                [](auto& c) { c.SetLine(Levels, 11, "goals 2 x no-such-kind, 1 x 32"); }, Levels, 11,
                "there is no kind \"no-such-kind\""},
        Refusal{"an unknown symbol on the board", [](auto& c) { c.SetLine(Levels, 16, "  .  c? .  c1 ."); },
                Levels, 16, "there is no symbol \"c?\""},
        Refusal{"an id out of its order",
                [](auto& c) { c.SetLine(Kinds, 22, "20,rock,0,1,1,Rock,rock,,Block NotInteractable"); },
                Kinds, 22, "ids count up from 0, so this one must be 19"},
        Refusal{"a symbol for an unknown kind",
                [](auto& c) { c.SetLine("definitions/legend.csv", 6, "#,no-such-kind"); },
                "definitions/legend.csv", 6, "no-such-kind"},
        Refusal{"an override row for an unknown level", [](auto& c) { c.AddLine(Overrides, "9,100,20,200"); },
                Overrides, 3, "there is no level \"9\""},
        Refusal{"an unknown pebble sprite",
                [](auto& c) {
                  c.SetLine(Kinds, 6, "3,8,8,1,1,MergeObject,pebble-eight,,Merge Block Movable Selectable");
                },
                Kinds, 6, "there is no sprite \"pebble-eight\""},
        Refusal{"an unknown skill icon",
                [](auto& c) { c.ReplaceInLine(Skills, 3, "skill-swap-big", "skill-sway-big"); }, Skills, 3,
                "there is no sprite \"skill-sway-big\""},
        Refusal{"a skill that the game knows by another id",
                [](auto& c) { c.ReplaceInLine(Skills, 3, ",Swap,Swap,", ",Shuffle,Shuffle,"); }, Skills, 3,
                "the game takes skill 1 for Swap"},
        Refusal{
            "an unknown template",
            [](auto& c) { c.SetLine(Kinds, 22, "19,rock,0,1,1,NoSuchTemplate,rock,,Block NotInteractable"); },
            Kinds, 22, "there is no template \"NoSuchTemplate\""},
        Refusal{"a level without a row in a price sheet",
                [](auto& c) { c.SetLine("tables/SkillTemplate_Swap.csv", 4, std::nullopt); }, Levels, 10,
                "level 2 has no row in"},
        Refusal{"a wreck that does not fill its two by two",
                [](auto& c) { c.SetLine(Levels, 28, "  .  .  w2 .  .  ."); }, Levels, 28,
                "the wreck in column 3 does not fit"},
        Refusal{"a wreck at the right edge",
                [](auto& c) {
                  c.SetLine(Levels, 27, "  .  .  .  .  .  w2");
                  c.SetLine(Levels, 28, "  .  .  .  .  .  w2");
                },
                Levels, 28, "the wreck in column 6 does not fit"},
        Refusal{"drops that reach the goal", [](auto& c) { c.SetLine(Levels, 13, "drops 2 4 32"); }, Levels,
                13, "32 is not below 32"},
        Refusal{"an override row with drops above the goal",
                [](auto& c) { c.AddLine(Overrides, "2,100,25,200,,,,,,,,,,,,0,50,80,15,5,2,6"); }, Overrides,
                3, "64 is not below 32"},
        Refusal{"a placed pebble above the highest goal",
                [](auto& c) { c.SetLine(Levels, 18, "  .  .  64 .  ."); }, Levels, 18,
                "the 64 is above the highest goal"}),
    [](const testing::TestParamInfo<Refusal>& info) {
      // GoogleTest takes only letters, digits and underscores in a name, so "a wreck at the right
      // edge" becomes "awreckattherightedge". Two cases must still differ once stripped. The cast
      // is there because isalnum is undefined for a negative char.
      std::string name = info.param.What;
      std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
      return name;
    });

}  // namespace
}  // namespace pack
