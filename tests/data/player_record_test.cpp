/*
 * Checks that the player's record survives damage, failing disks, pauses and kills. Changes go in
 * as posted actions; the user manager applies them to its live record, saves it through
 * UserRecordFile and announces the change, and the tests compare the live copy, the stored file
 * and its backup. The record has to be loaded first, by Start or LoadLocalUserData, because there
 * is no live record until then. Held syncs, a full disk and a killed child process stand for the
 * ways in which a save can be cut short.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/events/query.h"
#include "core/game_director.h"
#include "data/storage/stored_layouts.h"
#include "data/user/user_manager.h"
#include "data/user/user_record_file.h"
#include "data_folders.h"
#include "engine/platform/folders.h"
#include "engine/store/keyed_save_file.h"
#include "support/held_syncs.h"
#include "support/refusing_disk.h"
#include "support/waiting.h"

namespace Core {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr char RecordFile[] = "data.bytes";

class PlayerRecord : public DataFolders {
 protected:
  PlayerRecord() {
    GameDirector::Instance()._userManager = Scene::Root().AddChild("UserManager").Add<UserManager>();
    // The plus sign turns the lambda into a plain function pointer, which cannot capture the
    // fixture; the count therefore lives in a static and is set back for each test.
    GameDirector::Events().AddEventHandler(+[](const UserDataChangeCompeletedEvent&) { ++Completions(); });
    Completions() = 0;
  }

  static int& Completions() {
    static int count = 0;
    return count;
  }
  static UserManager& Manager() { return GameDirector::Instance().UserManager(); }
  static UserLocalData Live() { return Manager().UserLocalData().value(); }
  static void Start() { GameDirector::SetState(GameState::Initialzing); }
  static std::optional<UserLocalData> Stored() { return UserRecordFile::Peek(); }
  static void Store(const UserLocalData& record) { UserRecordFile::Save(record); }
  std::string RecordPath() const { return Writable(RecordFile); }
  std::vector<std::string> FilesBeside() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_writable.Path()))
      names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
  }
};

TEST_F(PlayerRecord, StartsANewPlayerWithTheDefaults) {
  Start();
  const UserLocalData record = Live();
  EXPECT_EQ(record.Coin, 20000);
  EXPECT_EQ(record.CurrentLevel, 1);
  EXPECT_EQ(record.LevelIndex, -100);
  EXPECT_EQ(record.PlayerSetting, (PlayerSetting{true, true}));
  EXPECT_FALSE(Manager().IsPassedNUX());
  // Nothing is written before there is something to keep.
  EXPECT_FALSE(Stored());
}

TEST_F(PlayerRecord, ChangesOnlyThroughActionsAndSavesEachOne) {
  Start();
  const struct {
    UserDataAction Action;
    std::vector<std::string> Pairs;
    std::function<void(const UserLocalData&)> Check;
  } steps[] = {
      {UserDataAction::ChangeLevel, {"level=1"}, [](auto& r) { EXPECT_EQ(r.LevelIndex, 1); }},
      {UserDataAction::ChangeLevel, {"level=2"}, [](auto& r) { EXPECT_EQ(r.LevelIndex, 2); }},
      {UserDataAction::ChangeLevel, {"level=2"}, [](auto& r) { EXPECT_EQ(r.LevelIndex, 2); }},
      {UserDataAction::ChangeLevel, {"level=100"}, [](auto& r) { EXPECT_EQ(r.LevelIndex, 3); }},
      {UserDataAction::ChangeLevel,
       {"level=50"},
       [](auto& r) {
         // LevelIndex counts changes of level and is not the level's number: levels 1, 2, 2, 100
         // and 50 give 1, 2, 2, 3 and 4, because asking for level 2 a second time leaves it alone.
         EXPECT_EQ(r.LevelIndex, 4);
         EXPECT_EQ(r.CurrentLevel, 50);
         // Entering Playing had just counted a play, so the 0 shows that a new level resets the
         // count.
         EXPECT_EQ(r.LevelPlayCount, 0);
       }},
      {UserDataAction::ChangeCoin,
       {"coin=-300", "source=purchaseLevel"},
       [](auto& r) {
         // The parameter is a difference and not a new total: 20000 - 300 = 19700. The next step
         // adds 0, which still moves 19700 into PreviousCoin.
         EXPECT_EQ(r.Coin, 19700);
         EXPECT_EQ(r.PreviousCoin, 20000);
       }},
      {UserDataAction::ChangeCoin, {"coin=0"}, [](auto& r) { EXPECT_EQ(r.PreviousCoin, 19700); }},
      {UserDataAction::ChangeStar, {"star=3"}, [](auto& r) { EXPECT_EQ(r.Star, 3); }},
      {UserDataAction::ChangePlayerSetting,
       {"soundSetting=False", "musicSetting=True"},
       [](auto& r) {
         EXPECT_EQ(r.PlayerSetting, (PlayerSetting{false, true}));
       }},
      {UserDataAction::ChangeNUXIndex, {"nux=2"}, [](auto& r) { EXPECT_EQ(r.NUXIndex, 2); }},
  };
  int count = 0;
  for (const auto& [action, pairs, check] : steps) {
    // Entering Playing raises the play count without an action, so the stored record can equal the
    // live one below only if the action saves the whole record.
    GameDirector::SetState(GameState::Playing);
    Post(action, pairs);
    SCOPED_TRACE(Query::Create(action, pairs));
    check(Live());
    EXPECT_EQ(Stored(), Live());
    EXPECT_EQ(Completions(), ++count);
  }
  EXPECT_TRUE(Manager().IsPassedNUX());
  EXPECT_EQ(Manager().NUXIndex(), 2);
}

TEST_F(PlayerRecord, RefusesAnActionWithoutItsParameter) {
  Start();
  Post(UserDataAction::ChangeCoin, {"amount=5"});
  EXPECT_EQ(Live().Coin, 20000);
  EXPECT_FALSE(Stored());
  EXPECT_EQ(Completions(), 0);
  EXPECT_THAT(Exceptions(), testing::Contains(HasSubstr("key: coin, query ChangeCoin?amount=5")));
}

// A copy, taken when it is asked for: none before the record is loaded, and the latest changes after.
TEST_F(PlayerRecord, HandsOutAFreshCopyOnEveryRead) {
  EXPECT_EQ(Manager().UserLocalData(), std::nullopt);
  Start();
  EXPECT_EQ(Live().Coin, 20000);
  Post(UserDataAction::ChangeCoin, {"coin=5"});
  Post(UserDataAction::ChangePlayerSetting, {"soundSetting=True", "musicSetting=False"});
  EXPECT_EQ(Live().Coin, 20005);
  EXPECT_FALSE(Live().PlayerSetting.IsMusicOn);
}

TEST_F(PlayerRecord, KeepsThePreviousRecordAsABackup) {
  Start();
  Post(UserDataAction::ChangeCoin, {"coin=5"});
  // A save turns the old file into the backup once that file has reached the disk, so the first
  // save is waited for. Then 20005 becomes the backup and 20005 + 7 = 20012 the record.
  engine::Files::AwaitSyncs();
  Post(UserDataAction::ChangeCoin, {"coin=7"});
  const auto backup = KeyedSaveFile::Open(RecordPath() + UserRecordFile::BackupSuffix);
  EXPECT_EQ(backup->Load<UserLocalData>("UserData")->Coin, 20005);
  EXPECT_EQ(Stored()->Coin, 20012);
}

// A power cut takes whatever has not reached the disk yet, so one of the two names must always hold a record
// that has, also while saves come faster than their syncs.
TEST_F(PlayerRecord, KeepsASyncedRecordUnderOneOfItsNamesWhileTheSyncsLag) {
  // Holds back the syncs until Release lets one go, so the test decides what has reached the disk.
  support::HeldSyncs syncs;
  const std::string backup = RecordPath() + UserRecordFile::BackupSuffix;
  const auto expectOneSynced = [&](const char* step) {
    EXPECT_TRUE(syncs.IsSynced(RecordPath()) || syncs.IsSynced(backup)) << step;
  };
  Start();
  Post(UserDataAction::ChangeCoin, {"coin=1"});
  ASSERT_TRUE(syncs.Release());
  ASSERT_TRUE(support::Eventually(UserRecordFile::IsOnDisk));
  expectOneSynced("after the first sync");
  Post(UserDataAction::ChangeCoin, {"coin=1"});
  expectOneSynced("after a save that found the record on the disk");
  // The record under the main name, 20002, is not synced yet. Making it the backup would push out
  // 20001, the one copy known to be on the disk, so the backup has to stay.
  Post(UserDataAction::ChangeCoin, {"coin=1"});
  expectOneSynced("after a save while the last one waited for its sync");
  _app.SetPaused(true);
  expectOneSynced("after the pause");
  // How many syncs are still to come is left open: whatever waits is let go, with the promise
  // checked after each one, until the newest record is on the disk.
  ASSERT_TRUE(support::Eventually([&] {
    if (syncs.IsWaiting()) {
      EXPECT_TRUE(syncs.Release());
      expectOneSynced("after a sync that was held back");
    }
    return UserRecordFile::IsOnDisk();
  }));
  _app.SetPaused(false);
  expectOneSynced("after the resume");
  EXPECT_EQ(Stored()->Coin, 20003);
  EXPECT_EQ(KeyedSaveFile::Open(backup)->Load<UserLocalData>("UserData")->Coin, 20003);
}

// A record whose sync failed could be lost to a power cut at any moment; the game writes it again by itself,
// says so once, and never makes it the backup.
TEST_F(PlayerRecord, WritesARecordWhoseSyncFailedAgain) {
  support::HeldSyncs syncs;
  const std::string backup = RecordPath() + UserRecordFile::BackupSuffix;
  Start();
  Post(UserDataAction::ChangeCoin, {"coin=1"});
  ASSERT_TRUE(syncs.Release());
  ASSERT_TRUE(support::Eventually(UserRecordFile::IsOnDisk));
  Post(UserDataAction::ChangeCoin, {"coin=1"});
  Post(UserDataAction::ChangeCoin, {"coin=1"});
  ASSERT_TRUE(syncs.Release(EIO));
  ASSERT_TRUE(syncs.Release(EIO));
  // No action is posted in between, so stepping the application must be enough to bring the next
  // write.
  ASSERT_TRUE(support::StepUntil(_app, [&] { return syncs.IsWaiting(); })) << "it was not written again";
  EXPECT_TRUE(syncs.IsSynced(backup));
  ASSERT_TRUE(syncs.Release(EIO));
  // Once a second at most, while the disk goes on failing.
  _app.Step(30);
  EXPECT_FALSE(syncs.IsWaiting());
  ASSERT_TRUE(support::StepUntil(_app, [&] { return syncs.IsWaiting(); }));
  ASSERT_TRUE(syncs.Release());
  ASSERT_TRUE(support::StepUntil(_app, UserRecordFile::IsOnDisk));
  // The bytes are parsed anew here instead of going through Open, which may return a file it has
  // already parsed. The backup is still 20001, the last record synced before the failures.
  EXPECT_EQ(KeyedSaveFile(Contents(RecordPath())).Load<UserLocalData>("UserData")->Coin, 20003);
  EXPECT_EQ(KeyedSaveFile(Contents(backup)).Load<UserLocalData>("UserData")->Coin, 20001);
  EXPECT_THAT(Errors(),
              testing::ElementsAre(HasSubstr("cannot sync " + RecordPath() + ": Input/output error")));
}

// Whatever a damaged record holds, it is kept aside, and the backup takes its place.
TEST_F(PlayerRecord, SetsADamagedRecordAsideAndLoadsTheBackup) {
  UserLocalData saved;
  saved.Coin = 123;
  Store(saved);
  engine::Files::AwaitSyncs();
  saved.Coin = 456;
  Store(saved);
  const std::string good = Contents(RecordPath());
  // Swaps the first match in the good record for other text. A text that is not found makes
  // replace throw, so a changed layout cannot pass unnoticed.
  const auto changed = [&](const std::string& from, const std::string& to) {
    std::string bytes = good;
    return bytes.replace(bytes.find(from), from.size(), to);
  };
  // The samples range from a truncated file to deep nesting and zero bytes. The last one gives its
  // length because a string built from a plain literal would end at the first zero.
  const std::string damaged[] = {
      good.substr(0, good.size() - 9),
      // Damage that still reads as a record.
      changed("\"CurrentLevel\"", "\"Curren:Level\""),
      changed("\"Coin\":456", "\"Coin\":457"),
      R"({"UserData":{"Coin":"many"}})",
      R"({"UserData":[]})",
      R"({"UserData":{}})",
      std::string(100'000, '{'),
      std::string("\0\0\0\0", 4),
  };
  for (const std::string& bytes : damaged) {
    Put(RecordPath(), bytes);
    Manager().LoadLocalUserData();
    EXPECT_EQ(Live().Coin, 123) << bytes.substr(0, 20);
    EXPECT_FALSE(engine::Files::Exists(RecordPath()));
    EXPECT_EQ(Contents(RecordPath() + ".damaged-1"), bytes);
    std::filesystem::remove(RecordPath() + ".damaged-1");
  }
  EXPECT_THAT(Errors()[0], HasSubstr("Cannot read " + RecordPath()));

  // Without a backup, the player starts anew, and both damaged copies are kept.
  Put(RecordPath(), "{");
  Put(RecordPath() + UserRecordFile::BackupSuffix, "[");
  Start();
  EXPECT_EQ(Live().Coin, 20000);
  Post(UserDataAction::ChangeCoin, {"coin=1"});
  EXPECT_EQ(Stored()->Coin, 20001);
  EXPECT_EQ(Contents(RecordPath() + ".damaged-1"), "{");
  EXPECT_EQ(Contents(RecordPath() + ".backup.damaged-1"), "[");
}

// A record that an older game wrote has no digest.
TEST_F(PlayerRecord, ReadsARecordWithoutADigest) {
  UserLocalData older;
  older.Coin = 321;
  Put(RecordPath(), KeyedSaveFile::Encode({{"UserData", engine::ToStoredText(older)}}));
  Start();
  EXPECT_EQ(Live().Coin, 321);
  EXPECT_THAT(Errors(), IsEmpty());
}

// What the process has read from files so far, as the system counts it.
std::int64_t BytesRead() {
  // The file holds pairs of a name and a number, and rchar counts the bytes handed out by read
  // calls, from the disk or the cache alike. Without such a file the result is 0.
  std::ifstream counts("/proc/self/io");
  for (std::string name; counts >> name;) {
    std::int64_t value = 0;
    counts >> value;
    if (name == "rchar:") return value;
  }
  return 0;
}

// Whatever takes the place of the record or of its draft is moved aside unread, and saves go on.
TEST_F(PlayerRecord, MovesAsideWhatIsInTheWayOfTheRecord) {
  const auto folder = [](const std::string& path) { std::filesystem::create_directory(path); };
  const auto huge = [](const std::string& path) {
    Put(path, "");
    // 6 << 30 is 6 GiB, and the wide type keeps the shift from overflowing an int. Setting the
    // size leaves a hole in the file, so on common file systems it takes up next to no space.
    std::filesystem::resize_file(path, std::uintmax_t{6} << 30);
  };
  const struct {
    std::string InTheWay;
    std::function<void(const std::string&)> Make;
  } cases[] = {
      {RecordPath(), folder},
      {RecordPath() + ".tmp", folder},
      {RecordPath(), huge},
  };
  UserLocalData backup;
  backup.Coin = 77;
  for (const auto& [inTheWay, make] : cases) {
    SCOPED_TRACE(inTheWay);
    // What an earlier case left, its .damaged-1 included, must go, or the last check could pass
    // without a new move.
    for (const auto& entry : std::filesystem::directory_iterator(_writable.Path()))
      std::filesystem::remove_all(entry);
    Put(RecordPath() + UserRecordFile::BackupSuffix,
        KeyedSaveFile::Encode({{"UserData", engine::ToStoredText(backup)}}));
    make(inTheWay);
    // The count runs on for the whole process, so the difference is taken around the load. The
    // limit of 1 << 20, or 1 MiB, leaves room for the small backup but not for 6 GiB.
    const std::int64_t readBefore = BytesRead();
    Manager().LoadLocalUserData();
    EXPECT_LT(BytesRead() - readBefore, 1 << 20) << "it was read";
    EXPECT_EQ(Live().Coin, 77);
    Post(UserDataAction::ChangeCoin, {"coin=1"});
    EXPECT_EQ(Stored()->Coin, 78);
    EXPECT_TRUE(std::filesystem::exists(inTheWay + ".damaged-1"));
  }
}

TEST_F(PlayerRecord, SavesWhatIsUnsavedAtAPause) {
  Start();
  Post(UserDataAction::ChangeCoin, {"coin=-300"});
  // Each entry into Playing counts a play that no action saves, so the pause has to bring the 2
  // into the file.
  GameDirector::SetState(GameState::Playing);
  GameDirector::SetState(GameState::Playing);
  _app.SetPaused(true);
  EXPECT_EQ(Stored()->LevelPlayCount, 2);
  EXPECT_EQ(Stored()->Coin, 19700);
  _app.SetPaused(false);
  EXPECT_EQ(Live(), Stored());
}

TEST_F(PlayerRecord, KeepsACoinChangeWhoseSaveFailedUntilThePause) {
  Start();
  Post(UserDataAction::ChangeCoin, {"coin=10"});
  // With the first record on the disk, the failing save still makes it the backup, which is why
  // both names are listed below.
  engine::Files::AwaitSyncs();
  {
    const support::FullDisk full;
    Post(UserDataAction::ChangeCoin, {"coin=-300"});
  }
  EXPECT_EQ(Live().Coin, 19710);
  EXPECT_EQ(Stored()->Coin, 20010);
  // The game follows the live record.
  EXPECT_EQ(Completions(), 2);
  EXPECT_THAT(Errors(), testing::Contains(HasSubstr("cannot write " + RecordPath())));
  // The file that was there is whole, and no half-written one is left.
  EXPECT_THAT(FilesBeside(), testing::ElementsAre("data.bytes", "data.bytes.backup"));

  _app.SetPaused(true);
  EXPECT_EQ(Stored()->Coin, 19710);
}

TEST_F(PlayerRecord, NeverWritesOverAnUnreadableFileAtAPause) {
  Start();
  Post(UserDataAction::ChangeCoin, {"coin=10"});
  Put(RecordPath(), "{\"UserData\":");
  _app.SetPaused(true);
  EXPECT_EQ(Stored()->Coin, 20010);
  EXPECT_EQ(Contents(RecordPath() + ".damaged-1"), "{\"UserData\":");
}

TEST_F(PlayerRecord, ReloadsTheStoredRecordAtAPauseWhenNothingIsUnsaved) {
  Start();
  Post(UserDataAction::ChangeCoin, {"coin=10"});
  // Store goes past the manager, so the file has 77 while the live record still has 20010. With
  // nothing unsaved, the pause takes the file's value.
  UserLocalData elsewhere = Live();
  elsewhere.Coin = 77;
  Store(elsewhere);
  _app.SetPaused(true);
  EXPECT_EQ(Live().Coin, 77);
  EXPECT_EQ(Stored()->Coin, 77);
}

TEST_F(PlayerRecord, GoesOnInAFolderThatCannotBeWritten) {
  const std::string blocked = Writable("blocked");
  Put(blocked, "a file where the folder should be");
  // A plain file stands where a parent folder is needed, so making the folder fails for any user,
  // whatever their permissions.
  engine::Folders::SetWritable(blocked + "/pebbledrift");
  Start();
  Post(UserDataAction::ChangeCoin, {"coin=10"});
  Post(UserDataAction::ChangeLevel, {"level=2"});
  _app.SetPaused(true);
  _app.SetPaused(false);
  EXPECT_EQ(Live().Coin, 20010);
  EXPECT_EQ(Live().CurrentLevel, 2);
  EXPECT_EQ(Completions(), 2);
  const std::string refusal =
      "cannot make the folder of " + blocked + "/pebbledrift/data.bytes: Not a directory";
  const auto refusals = [&](const std::vector<std::string>& messages) {
    return std::ranges::count_if(messages,
                                 [&](const std::string& m) { return m.find(refusal) != std::string::npos; });
  };
  // Once, however many changes, pauses and resumes it refused.
  EXPECT_EQ(refusals(Errors()), 1);
  EXPECT_EQ(refusals(Exceptions()), 0);
}

// This test does without the fixture because the application has to end inside the body, before
// the file is read.
TEST(PlayerRecordAtClose, SavesWhatIsUnsavedWhenTheGameCloses) {
  const engine::TempFolder writable;
  {
    engine::Application app({.WritableFolder = writable.Path()});
    GameDirector::Instance()._userManager = Scene::Root().AddChild("UserManager").Add<UserManager>();
    GameDirector::SetState(GameState::Initialzing);
    GameDirector::SetState(GameState::Playing);
  }
  const auto file = KeyedSaveFile::Open(writable / RecordFile);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Load<UserLocalData>("UserData")->LevelPlayCount, 1);
}

// Killed at any instant, the player keeps every change that was announced as saved, and the changes are
// announced in the order they were made.
TEST_F(PlayerRecord, KeepsEveryAnnouncedChangeThroughAKillAtAnyInstant) {
  Start();
  // The coins go down to 0, so from here on their number equals the count of changes kept over all
  // rounds.
  Post(UserDataAction::ChangeCoin, {"coin=-20000"});
  std::int64_t lastAnnounced = 0;
  for (int round = 0; round < 40; ++round) {
    int announced[2];
    ASSERT_EQ(pipe(announced), 0);
    // A thread that allocates or holds a lock as the process forks leaves the child stuck on it.
    engine::Files::AwaitSyncs();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      static int channel = announced[1];
      GameDirector::Events().AddEventHandler(+[](const UserDataChangeCompeletedEvent&) {
        const std::int64_t coin = Live().Coin;
        // A write this small goes into a pipe in one piece, so a kill cannot leave part of a
        // number. On failure _exit skips the exit handlers and static destructors copied from the
        // parent.
        if (write(channel, &coin, sizeof coin) != sizeof coin) _exit(1);
      });
      for (;;) Post(UserDataAction::ChangeCoin, {"coin=1"});
    }
    // The parent's own writing end must be closed, or the loop that drains the pipe would wait
    // forever instead of meeting its end.
    close(announced[1]);
    // Once a change has been announced, the kill falls at a point that differs from round to round: in the
    // backup, the draft, the rename or a sync.
    std::int64_t coin = 0;
    ASSERT_EQ(read(announced[0], &coin, sizeof coin), sizeof coin);
    // Round 1 waits 397 microseconds, round 12 waits 4764, and round 13 wraps round to 161.
    usleep(round * 397 % 5000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";
    for (std::int64_t next; read(announced[0], &next, sizeof next) == sizeof next; coin = next)
      ASSERT_EQ(next, coin + 1) << "announced out of order";
    close(announced[0]);

    // Read as it lies on disk, past the parsed copy of the file.
    const std::optional<UserLocalData> stored =
        KeyedSaveFile(Contents(RecordPath())).Load<UserLocalData>("UserData");
    ASSERT_TRUE(stored) << "round " << round;
    // The kill may fall after a save and before its announcement, so with 57 announced the file
    // may hold 57 or 58, but not less and not more.
    EXPECT_GE(stored->Coin, coin) << "round " << round << " lost a saved change";
    EXPECT_LE(stored->Coin, coin + 1) << "round " << round;
    lastAnnounced = stored->Coin;
    // The parent takes over what the child stored, so the next child counts on from that number.
    Manager().LoadLocalUserData();
  }
  // Each of the 40 rounds waited for at least one announcement, so the coins have grown by 40 or
  // more.
  EXPECT_GE(lastAnnounced, 40);
  EXPECT_EQ(Live().Coin, lastAnnounced);
  EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace Core
