/*
 * Starts whole games against a loopback data server and checks what is fetched, stored, reported
 * and played when the server works, fails or offers entries that must be refused. The usual path
 * is to install the player's copy, raise versions in the manifest, publish it and bring the game
 * to Home, then compare requests, files on disk and the move limit of level 1. A limit of 31 marks
 * the new level file, so it shows that the bytes were loaded as well as stored. Tests of a next
 * start end the first game's scope before they open a second game on the same folder.
 */
#include <filesystem>
#include <set>

#include "board/board_controller.h"
#include "core/game_const.h"
#include "data/user/user_manager.h"
#include "engine/store/files.h"
#include "services/data_server.h"
#include "support/core_log_capture.h"

namespace services_test {
namespace {

using Core::ConfigItem;
using Core::MainConfigs;
using support::Manner;
using support::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char LevelFile[] = "Levels/Level.bytes";
// Stands for an answer that arrives in good order but is not the file asked for.
constexpr char LoginPage[] = "<html><body>Please sign in to use the hotel's network</body></html>";

// Returns a reference into the manifest, so that callers can change the entry in place.
ConfigItem& EntryOf(MainConfigs& manifest, const std::string& localPath) {
  for (ConfigItem& item : manifest.ConfigFiles)
    if (item.LocalPath == localPath) return item;
  throw std::logic_error("No entry for " + localPath);
}

// A newer version of the file than the installed one.
void Raise(ConfigItem& item) { ++item.Version; }

struct Download : testing::Test {
  // Reads the player's folder itself, so it shows what a later start would find and not what the
  // running game holds in memory.
  std::string Stored(const std::string& localPath) const {
    return engine::Files::Read(Player + "/" + localPath);
  }

  engine::TempFolder Folder;
  // Built from Folder, so it has to stay declared after it.
  std::string Player = Folder / "player";
  DataServer Server;
};

TEST_F(Download, AnUpdateArrivesAndIsPlayed) {
  GameRun game(Player);
  // Has to start before ReachHome, or the first progress messages would be lost.
  const auto& actions = support::UIActionLog::Start();
  MainConfigs manifest = Server.Manifest();
  Server.Install(Player, manifest);
  // Raised after Install, so the folder holds the old version and the server offers one higher.
  // With the two steps swapped, both manifests would agree and nothing would be due.
  Raise(EntryOf(manifest, LevelFile));
  Server.Publish(manifest, {{LevelFile, {LevelFileWithMoves(31)}}});

  ASSERT_TRUE(game.ReachHome());
  EXPECT_THAT(Server.Fetched(), ElementsAre(Core::GameConst::MainGameConfigFileName, LevelFile));
  EXPECT_EQ(Stored(LevelFile), LevelFileWithMoves(31));
  EXPECT_EQ(Stored(Core::GameConst::MainGameConfigFileName), DataServer::Encode(manifest));
  // With a single file due, that file is also the last, so no message with a path appears.
  EXPECT_THAT(ProgressIn(actions), ElementsAre(Progress{1, "Start Downloading..."},
                                               Progress{31, "Download Configs"}, Progress{100, "Completed"}));
  EXPECT_EQ(CurrentLevelMoves(), 31);

  ASSERT_TRUE(game.Play());
  // Asks the board as well as the definition, since the limit must also reach the level being
  // played.
  EXPECT_EQ(GameRun::Director().BoardController().GetMoveLeft(), 31);
}

TEST_F(Download, EachFileButTheLastReportsItsPathAndTheLastCompletes) {
  GameRun game(Player);
  const auto& actions = support::UIActionLog::Start();
  MainConfigs manifest = Server.Manifest();
  Server.Install(Player, manifest);
  // One raised version, and two files that the player's folder has lost.
  Raise(EntryOf(manifest, LevelFile));
  // These two keep their version, so their absence from the folder is what makes them due.
  std::filesystem::remove(Player + "/Table/SkillDefinitions.csv");
  std::filesystem::remove(Player + "/Definitions/DebuffDefinition.bytes");
  Server.Publish(manifest);

  ASSERT_TRUE(game.ReachHome());
  // The requests do not follow the order in which the test made the files due. Of the three, the
  // first reports 0, the second 100, and the third only the completion.
  EXPECT_THAT(Server.Fetched(),
              ElementsAre(Core::GameConst::MainGameConfigFileName, "Definitions/DebuffDefinition.bytes",
                          LevelFile, "Table/SkillDefinitions.csv"));
  EXPECT_THAT(ProgressIn(actions),
              ElementsAre(Progress{1, "Start Downloading..."}, Progress{31, "Download Configs"},
                          Progress{0, "Definitions/DebuffDefinition.bytes..."},
                          Progress{100, "Levels/Level.bytes..."}, Progress{100, "Completed"}));
  EXPECT_EQ(Stored("Table/SkillDefinitions.csv"), DataServer::ShippedBytes("Table/SkillDefinitions.csv"));
}

TEST_F(Download, WithoutAnAddressTheGameAsksNobody) {
  // Neither Install nor Publish is called, so the folder has no manifest to take an address from.
  // The levels then come from the shipped files, and the start leaves no manifest behind.
  GameRun game(Player);
  const auto& actions = support::UIActionLog::Start();
  ASSERT_TRUE(game.ReachHome());
  EXPECT_THAT(ProgressIn(actions),
              ElementsAre(Progress{1, "Start Downloading..."}, Progress{100, "Completed"}));
  EXPECT_EQ(CurrentLevelMoves(), ShippedLevelMoves());
  EXPECT_FALSE(engine::Files::Exists(Player + "/" + Core::GameConst::MainGameConfigFileName));
}

TEST_F(Download, AWriteThatTheDiskRefusesIsAFailedDownload) {
  const std::string blocked = "Table/EnviromentDefinitions.csv";
  // The added words make these bytes differ from the shipped ones, so the last check can tell the
  // new file from the old copy put back by hand.
  const std::string newer = "Retuned. " + DataServer::ShippedBytes(blocked);
  {
    GameRun game(Player);
    const support::CoreLogCapture diagnostics;
    MainConfigs offered = Server.Manifest();
    Server.Install(Player, offered);
    // A folder stands where the file would go, and no rename can replace it.
    std::filesystem::remove(Player + "/" + blocked);
    std::filesystem::create_directories(Player + "/" + blocked + "/in-the-way");
    Raise(EntryOf(offered, blocked));
    // A second raised file, listed after the blocked one, shows whether the refresh carries on.
    Raise(EntryOf(offered, LevelFile));
    Server.Publish(offered, {{blocked, {newer}}, {LevelFile, {LevelFileWithMoves(31)}}});

    ASSERT_TRUE(game.ReachHome());
    EXPECT_THAT(Server.Fetched(), ElementsAre(Core::GameConst::MainGameConfigFileName, blocked, LevelFile));
    EXPECT_EQ(CurrentLevelMoves(), 31) << "the refresh goes on past the refused file";
    EXPECT_THAT(diagnostics.Messages(), testing::Contains("MainConfigs download failed " +
                                                          Server.Web.Url(DataServer::Folder + blocked)));
  }

  // The disk takes writes again, and the player has the old copy: only the note of what is due says that the
  // next start must fetch it.
  std::filesystem::remove_all(Player + "/" + blocked);
  // With a copy in place again, the file's absence cannot be the reason for fetching it.
  engine::Files::Write(Player + "/" + blocked, DataServer::ShippedBytes(blocked));
  const std::size_t fetchedBefore = Server.Fetched().size();
  GameRun game(Player);
  ASSERT_TRUE(game.ReachHome());
  std::vector<std::string> fetched = Server.Fetched();
  // The first start made three requests, so dropping that many leaves only what the second start
  // asked for. The level file is not among them, because it arrived the first time.
  fetched.erase(fetched.begin(), fetched.begin() + static_cast<std::ptrdiff_t>(fetchedBefore));
  EXPECT_THAT(fetched, ElementsAre(Core::GameConst::MainGameConfigFileName, blocked));
  EXPECT_EQ(Stored(blocked), newer);
}

TEST_F(Download, AFileThatAKillInterruptedIsFetchedAtTheNextStart) {
  MainConfigs offered = Server.Manifest();
  {
    GameRun game(Player);
    Server.Install(Player, offered);
    Raise(EntryOf(offered, LevelFile));
    Server.Publish(offered, {{LevelFile, {.Body = LevelFileWithMoves(31), .Manner = Manner::Held}}});
    // Two requests are the manifest and the level file. The level file's answer is held back, so
    // the game is dropped with that download still open.
    ASSERT_TRUE(game.StepUntil([this] { return Server.Fetched().size() == 2; }));
    // The new manifest is on disk before the file it announces. Comparing versions at the next
    // start would find them equal, so the file must be known as due in some other way.
    EXPECT_EQ(Stored(Core::GameConst::MainGameConfigFileName), DataServer::Encode(offered));
  }  // The player leaves while the level file is on its way.

  Server.Publish(offered, {{LevelFile, {LevelFileWithMoves(31)}}});
  GameRun game(Player);
  ASSERT_TRUE(game.ReachHome());
  EXPECT_EQ(CurrentLevelMoves(), 31);
}

TEST_F(Download, AServerThatFallsSilentAfterTheManifestLeavesTheRestDueForTheNextStart) {
  MainConfigs offered = Server.Manifest();
  // Installed before the loop below changes the versions, so that every listed file becomes due.
  Server.Install(Player, offered);
  std::vector<std::string> files;
  std::map<std::string, Reply> silence;
  for (ConfigItem& item : offered.ConfigFiles) {
    item.Version = 2;
    files.push_back(item.LocalPath);
    silence[item.LocalPath] = {.Manner = Manner::Held};
  }
  {
    GameRun game(Player);
    Server.Publish(offered, silence);
    // The first file's time-out tells that the server has gone quiet, and no other file waits out its own.
    ASSERT_TRUE(game.ReachHome());
    // Its retries go on in the background.
    const std::vector<std::string> fetched = Server.Fetched();
    // Compared as a set because retries can ask for the first file any number of times. The point
    // is that no second file was asked for.
    EXPECT_THAT(std::set(fetched.begin(), fetched.end()),
                testing::UnorderedElementsAre(Core::GameConst::MainGameConfigFileName, files.front()));
  }

  // The files after the silent one were never asked for, and are due all the same.
  Server.Publish(offered);
  // Counted after the first game is gone, so its background retries can no longer add requests.
  const std::size_t fetchedBefore = Server.Fetched().size();
  GameRun game(Player);
  ASSERT_TRUE(game.ReachHome());
  std::vector<std::string> fetched = Server.Fetched();
  fetched.erase(fetched.begin(), fetched.begin() + static_cast<std::ptrdiff_t>(fetchedBefore));
  files.insert(files.begin(), Core::GameConst::MainGameConfigFileName);
  // Compares the whole list, so each file must be fetched once and in the manifest's order, after
  // the manifest.
  EXPECT_EQ(fetched, files);
}

// A sheet answered with status 200 is stored only when it is a sheet of its kind. One that is not stays due,
// and the files after it arrive all the same.
struct NotASheet {
  std::string Name;
  std::string Body;
};

// GoogleTest finds this by its name and argument type, and prints the short name in failures
// instead of the raw members.
void PrintTo(const NotASheet& answer, std::ostream* out) { *out << answer.Name; }

// Adds a parameter to the Download fixture, so these tests share its folder, server and helpers.
struct SheetImpostor : Download, testing::WithParamInterface<NotASheet> {};

TEST_P(SheetImpostor, IsRefusedAndFetchedAgainAtTheNextStart) {
  // One sheet of each kind, between files that arrive.
  const std::vector<std::string> sheets = {"Table/EnviromentDefinitions.csv",
                                           "Table/LevelDefinitionOverride.csv", "Table/SkillDefinitions.csv",
                                           "Table/SkillTemplate_Swap.csv"};
  const std::string lastFile = "Table/SkillTemplate_GainOne.csv";
  std::string dearerGainOne = DataServer::ShippedBytes(lastFile);
  // The search finds the line break before the row that starts with "1,", and adding 1 steps to
  // the row itself. The three characters replaced are the 1, the comma and the one after it, so
  // "1,2" would become "1,5". The result is still a sheet of its kind, but its bytes differ from
  // the shipped ones.
  dearerGainOne.replace(dearerGainOne.find("\n1,") + 1, 3, "1,5");

  MainConfigs offered = Server.Manifest();
  Server.Install(Player, offered);
  std::map<std::string, Reply> replies{{LevelFile, {LevelFileWithMoves(31)}}, {lastFile, {dearerGainOne}}};
  for (const std::string& sheet : sheets) replies[sheet] = {GetParam().Body};
  // Raises every entry, so the files that are not refused arrive in the first start and must not
  // be asked for again in the second.
  for (ConfigItem& item : offered.ConfigFiles) Raise(item);
  Server.Publish(offered, replies);
  {
    GameRun game(Player);
    ASSERT_TRUE(game.ReachHome());
    // A refused answer must leave the old copy as it was, neither emptied nor overwritten.
    for (const std::string& sheet : sheets)
      EXPECT_EQ(Stored(sheet), DataServer::ShippedBytes(sheet)) << sheet;
    EXPECT_EQ(Stored(lastFile), dearerGainOne);
    EXPECT_EQ(CurrentLevelMoves(), 31);
  }

  // The server mends its ways, and only the refused sheets are fetched again.
  for (const std::string& sheet : sheets) replies.erase(sheet);
  // Publish took the replies by value, so the map is still whole here. For the sheets just erased
  // from it, Publish now fills in the shipped bytes. The manifest is unchanged, so no version
  // tells the game to fetch them.
  Server.Publish(offered, replies);
  const std::size_t fetchedBefore = Server.Fetched().size();
  GameRun game(Player);
  ASSERT_TRUE(game.ReachHome());
  std::vector<std::string> fetched = Server.Fetched();
  fetched.erase(fetched.begin(), fetched.begin() + static_cast<std::ptrdiff_t>(fetchedBefore));
  EXPECT_THAT(fetched, ElementsAre(Core::GameConst::MainGameConfigFileName, sheets[0], sheets[1], sheets[2],
                                   sheets[3]));
}

// The body of two lines has a row below its first line, so a check that merely counts lines would
// let it through. The names become part of the test names, where GoogleTest allows no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Answers, SheetImpostor,
                         testing::Values(NotASheet{"EmptyBody", ""}, NotASheet{"OneLineOfHtml", LoginPage},
                                         NotASheet{"TwoLinesOfHtml", std::string("<html>\n") + LoginPage}),
                         [](const auto& info) { return info.param.Name; });

// What an operator searches the game's diagnostics for when a refresh went wrong.
TEST_F(Download, EachFailureLeavesItsTextInTheDiagnostics) {
  const auto url = [this](const std::string& path) { return Server.Web.Url(DataServer::Folder + path); };
  const struct {
    std::string Failing;
    Reply Answer;
    // Each text must equal a whole message, not just a part of one. A manifest that arrives but is
    // no manifest has a text of its own, without the retry messages expected for a 404.
    std::vector<std::string> Texts;
  } cases[] = {
      {Core::GameConst::MainGameConfigFileName,
       {.Status = 404},
       {"MainConfigs download failed " + url(Core::GameConst::MainGameConfigFileName),
        "Download fail retried", "Download fail retry count reach max abort download"}},
      {Core::GameConst::MainGameConfigFileName,
       {.Body = LoginPage},
       {"MainConfigs download success but no valid config please recheck your file on cloud server, url: " +
        url(Core::GameConst::MainGameConfigFileName)}},
      {LevelFile,
       {.Status = 404},
       {"MainConfigs download failed " + url(LevelFile), "Download fail retried",
        "Download fail retry count reach max abort download"}},
  };
  for (const auto& [failing, answer, texts] : cases) {
    SCOPED_TRACE(failing + " answered " + std::to_string(answer.Status));
    // A folder for each case, since a stored manifest or a file still due from one case would
    // change what the next one fetches.
    engine::TempFolder folder;
    const std::string player = folder / "player";
    GameRun game(player);
    const support::CoreLogCapture diagnostics;
    MainConfigs offered = Server.Manifest();
    Server.Install(player, offered);
    Raise(EntryOf(offered, LevelFile));
    Server.Publish(offered, {{failing, answer}});
    ASSERT_TRUE(game.ReachHome());
    for (const std::string& text : texts)
      EXPECT_TRUE(game.StepUntil([&] { return std::ranges::count(diagnostics.Messages(), text) > 0; }))
          << text;
  }
}

// However the server fails, start-up ends at a usable Home with the files that the player had.
struct Failure {
  std::string Name;
  // For the manifest, or for the level file of a good manifest.
  Reply Answer;
  // Nothing answers at all: the address leads to a dead server and Answer is not used.
  bool IsDown = false;
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.Name; }

std::vector<Failure> Failures() {
  // Slow and CutOffMidBody carry a good level file, so for that file it is the delivery that fails
  // and not the content. Sent in place of the manifest, the same bytes would be no manifest even
  // if they arrived whole.
  const std::string body = DataServer::ShippedBytes(LevelFile);
  return {
      {"Down", {}, true},
      {"Silent", {.Manner = Manner::Held}},
      {"Slow", {.Body = body, .Manner = Manner::Slow}},
      {"CutOffMidBody", {.Body = body, .Manner = Manner::CutOff}},
      {"Endless", {.Manner = Manner::Endless}},
      {"NotFound", {.Status = 404}},
      {"LoginPage", {.Body = LoginPage}},
      {"EmptyBody", {.Body = ""}},
      {"WrongShape", {.Body = R"({"MainConfigs": 7, "1": [1, 2]})"}},
  };
}

struct ServerFailure : Download, testing::WithParamInterface<Failure> {
  // Serves a manifest that raises the level file's version, and answers `failing` as the failure says.
  MainConfigs PublishFailing(const std::string& failing) {
    // Returned to the caller as the state that the player's folder should still have afterwards.
    MainConfigs installed = Server.Manifest();
    // The dead address goes in before Install, because the game takes the manifest's address from
    // the copy in its folder. The one for the level file is copied into the offered manifest
    // below, where the game reads it after a refresh.
    if (GetParam().IsDown && failing == Core::GameConst::MainGameConfigFileName)
      installed.MainConfig.Data = support::WebServer::DeadUrl() + "/zandor42/Data/MainConfigs.bytes";
    if (GetParam().IsDown && failing == LevelFile)
      EntryOf(installed, LevelFile).Data = support::WebServer::DeadUrl() + "/zandor42/Data/Level.bytes";
    Server.Install(Player, installed);

    MainConfigs offered = installed;
    Raise(EntryOf(offered, LevelFile));
    std::map<std::string, Reply> replies;
    // Left out when the server is down, as the address already makes the download fail.
    if (!GetParam().IsDown) replies[failing] = GetParam().Answer;
    Server.Publish(offered, replies);
    return installed;
  }
};

TEST_P(ServerFailure, OfTheManifestLeavesEverythingAsItWas) {
  GameRun game(Player);
  const MainConfigs installed = PublishFailing(Core::GameConst::MainGameConfigFileName);

  ASSERT_TRUE(game.ReachHome());
  EXPECT_EQ(Stored(Core::GameConst::MainGameConfigFileName), DataServer::Encode(installed));
  EXPECT_EQ(Stored(LevelFile), DataServer::ShippedBytes(LevelFile));
  EXPECT_EQ(CurrentLevelMoves(), ShippedLevelMoves());
  // The offered manifest does raise the level file, so a request for it would mean that the failed
  // manifest had been used after all.
  EXPECT_THAT(Server.Fetched(), testing::Not(testing::Contains(LevelFile)));
}

TEST_P(ServerFailure, OfADataFileKeepsItsCopyAndTheNextStartFetchesIt) {
  {
    GameRun game(Player);
    PublishFailing(LevelFile);
    ASSERT_TRUE(game.ReachHome());
    EXPECT_EQ(Stored(LevelFile), DataServer::ShippedBytes(LevelFile));
    EXPECT_EQ(CurrentLevelMoves(), ShippedLevelMoves());
  }

  // The server mends its ways. The manifest is the same, but the file has not arrived yet.
  MainConfigs offered = Server.Manifest();
  // Gives the same version as the first start was offered, so the number alone does not make the
  // file due. The manifest is built afresh, so in the Down case the level file also has an address
  // that answers again.
  Raise(EntryOf(offered, LevelFile));
  Server.Publish(offered, {{LevelFile, {LevelFileWithMoves(31)}}});
  GameRun game(Player);
  ASSERT_TRUE(game.ReachHome());
  EXPECT_EQ(CurrentLevelMoves(), 31);
}

// The list comes from a function because some of its replies need the shipped level file, which is
// read at run time.
INSTANTIATE_TEST_SUITE_P(Servers, ServerFailure, testing::ValuesIn(Failures()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace services_test

namespace services_test {
namespace {

// A manifest entry that names a place the game must not write to, or an address it must not fetch.
struct HostileEntry {
  std::string Name;
  // Empty keeps the path of the entry being changed. A leading slash is turned into an absolute
  // path inside the test's own folder.
  std::string LocalPath;
  // Empty means an address on the test's server that would answer with a real file.
  std::string Address;
};

void PrintTo(const HostileEntry& entry, std::ostream* out) { *out << entry.Name; }

struct Hostile : testing::TestWithParam<HostileEntry> {
  engine::TempFolder Folder;
  // A folder below the temporary one, so that "../outside.bytes" lands beside it, where the search
  // after the start still finds it.
  std::string Player = Folder / "player";
  DataServer Server;
};

TEST_P(Hostile, EntriesAreRefusedAsFailedDownloads) {
  GameRun game(Player);
  const support::CoreLogCapture diagnostics;
  // The bytes of a real game file, so a refusal cannot be put down to their content, and a copy in
  // the wrong place can be recognised by comparing them.
  const std::string intruder = DataServer::ShippedBytes("Definitions/BoardObjectDefinition.bytes");
  MainConfigs offered = Server.Manifest();
  Server.Install(Player, offered);
  // A reference into the offered manifest. It is changed after Install, so the manifest in the
  // player's folder stays good.
  ConfigItem& first = offered.ConfigFiles.front();
  Raise(first);
  first.LocalPath = GetParam().LocalPath.empty() ? first.LocalPath : GetParam().LocalPath;
  // For example, "/outside.bytes" becomes outside.bytes directly in the temporary folder: still an
  // absolute path, but one that the test can search and that is removed with it.
  if (first.LocalPath.starts_with("/")) first.LocalPath = Folder / first.LocalPath.substr(1);
  first.Data = GetParam().Address.empty() ? Server.Web.Url("/zandor42/Data/intruder") : GetParam().Address;
  Raise(EntryOf(offered, LevelFile));
  // No entry has "intruder" as its path, but the reply is served all the same, so a game that did
  // ask would get the bytes and leave a trace.
  Server.Publish(offered, {{"intruder", {intruder}}, {LevelFile, {LevelFileWithMoves(31)}}});

  ASSERT_TRUE(game.ReachHome());
  // The refused entry must not even be requested, whether its path or its address is at fault.
  EXPECT_THAT(Server.Fetched(), ElementsAre(Core::GameConst::MainGameConfigFileName, LevelFile));
  EXPECT_EQ(CurrentLevelMoves(), 31) << "the files after a refused one still arrive";
  // Searches the whole temporary folder and not just the player's, to catch files written outside
  // it. The installed copy of the borrowed file is skipped, as it holds these bytes by right.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder.Path())) {
    if (!entry.is_regular_file() || entry.path().string().ends_with("BoardObjectDefinition.bytes")) continue;
    EXPECT_NE(engine::Files::Read(entry.path()), intruder) << entry.path();
  }
  // Some entries name the player's record or its backup, so the record must still be there after
  // the start.
  EXPECT_TRUE(GameRun::Director().UserManager().UserLocalData().has_value());
  // An address off the web is refused by the game itself, before the transport is asked for it.
  if (!GetParam().Address.empty()) {
    const std::vector<std::string> messages = diagnostics.Messages();
    EXPECT_THAT(messages,
                testing::Contains("Only http and https addresses are fetched, not " + first.GetURL()));
    // The first check wants the game's own refusal; this one makes sure that no message with "url:
    // " and this address shows a download being tried.
    EXPECT_THAT(messages, testing::Not(testing::Contains(testing::HasSubstr("url: " + first.GetURL()))));
  }
}

// The entries cover absolute paths, paths that climb out of the folder, files that the game keeps
// there for itself, and addresses that are not http or https. The name in capitals matters where
// the file system ignores case, since it then means the same file as data.bytes. The last two
// leave the path empty, so only their address can be the reason for the refusal.
INSTANTIATE_TEST_SUITE_P(
    Manifests, Hostile,
    testing::Values(HostileEntry{"Absolute", "/outside.bytes"}, HostileEntry{"Climbing", "../outside.bytes"},
                    HostileEntry{"ClimbingFromInside", "Levels/../../outside.bytes"},
                    HostileEntry{"TheRecord", "data.bytes"},
                    HostileEntry{"TheRecordInCapitals", "DATA.bytes"},
                    HostileEntry{"TheRecordsBackup", "data.bytes.backup"},
                    HostileEntry{"ThePreferences", "preferences.json"},
                    HostileEntry{"TheOlderAnalyticsFile", "analytics.jsonl.1"},
                    HostileEntry{"TheAnalyticsFile", "analytics.jsonl"},
                    HostileEntry{"TheCounters", "UserTrackingInfo.bytes"},
                    HostileEntry{"TheManifest", "MainConfigs.bytes"},
                    HostileEntry{"TheFoldersLock", "in-use.lock"},
                    HostileEntry{"AFileAddress", "", "file:///etc/hostname"},
                    HostileEntry{"AnotherProtocol", "", "ftp://127.0.0.1/zandor42/Data/intruder"}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace services_test
