// The whole game on a disk that refuses to save the player's record.
#include "support/refusing_disk.h"

#include <gmock/gmock.h>

#include <variant>

#include "core/events/events.h"
#include "core/util/string_util.h"
#include "data/user/user_manager.h"
#include "data/user/user_record_file.h"
#include "services/analytics_manager.h"
#include "support/game_run.h"
#include "support/log_capture.h"
#include "ui/menu/home_view.h"

namespace Core {
namespace {

using Refusal = std::variant<support::FullDisk, support::FolderUnderAFile>;

using support::GameRun;

// The parameter picks the disk: 0 is the first kind of Refusal, a full disk, and 1 the second, a
// folder under a file.
struct RefusingDisk : testing::TestWithParam<int> {
  // Builds the refusal inside the caller's optional, so that it lasts exactly as long as that
  // optional.
  static void Refuse(std::optional<Refusal>& refusal) {
    if (GetParam() == 0)
      refusal.emplace(std::in_place_index<0>);
    else
      refusal.emplace(std::in_place_index<1>);
  }

  support::LogCapture Log;
};

TEST_P(RefusingDisk, LeavesTheGameFollowingTheLiveRecord) {
  support::GameRun game;
  ASSERT_TRUE(game.ReachHome());
  // A copy taken before the disk starts refusing, to compare with the file afterwards.
  const UserLocalData before = GameRun::Director().UserManager().UserLocalData().value();
  {
    // Destroyed at the end of this block, which lets the disk take writes again before the pause
    // below.
    std::optional<Refusal> refusal;
    Refuse(refusal);
    Post(UserDataAction::ChangeLevel, {"level=2"});
    Post(UserDataAction::ChangeCoin, {"coin=1234", "source=shopFree"});

    EXPECT_EQ(GameDataManager::LevelDefinition()->LevelName, "2");
    auto& home = dynamic_cast<HomeView&>(*GameRun::Director().GUIManager().FindView(ViewType::Home));
    // The screen shows the new balance, 1234 above the old one, although the file still has the
    // old one.
    EXPECT_EQ(home._currentCoinText->Text(), StringUtil::FormatNumber(before.Coin + 1234, false));
    const auto& counters = GameRun::Director().AnalyticsManager().UserInfo.GPGroup;
    EXPECT_EQ(counters.Level.GetInt(), 2);
    EXPECT_EQ(counters.CurrentCoins.GetLong(), before.Coin + 1234);
    EXPECT_THAT(Log.Messages(engine::LogKind::Error),
                testing::Contains(testing::HasSubstr("The player's record stays unsaved for now")));

    // The level that the player starts is the one that the record names.
    ASSERT_TRUE(game.Play());
    EXPECT_EQ(GameDataManager::LevelDefinition()->LevelName, "2");
  }
  // Neither change has reached the file, as no save has succeeded since the copy was taken.
  EXPECT_EQ(UserRecordFile::Peek(), before);
  // The next pause saves what the disk refused.
  game.App().SetPaused(true);
  // One save brings over both refused changes, because the whole live record is written.
  EXPECT_EQ(UserRecordFile::Peek(), GameRun::Director().UserManager().UserLocalData());
  EXPECT_EQ(UserRecordFile::Peek()->CurrentLevel, 2);
}

INSTANTIATE_TEST_SUITE_P(Disks, RefusingDisk, testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Full" : "FolderUnderAFile"; });

}  // namespace
}  // namespace Core
