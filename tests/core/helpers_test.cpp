/*
 * Checks the small helpers of the core: text for numbers and times, rounding, shared waits, double
 * clicks, data links, collection functions and the back key. Most cases call a static function and
 * compare its result without any set-up. Those that need game time or scene nodes first create an
 * engine::Application, keep it for the whole test and move time on by stepping it.
 */
#include <gmock/gmock.h>

#include <limits>

#include "board/cell.h"
#include "core/build_args.h"
#include "core/escape_handler.h"
#include "core/game_controller.h"
#include "core/util/collection_extensions.h"
#include "core/util/small_helpers.h"
#include "core/util/string_util.h"
#include "core/util/time_helper.h"
#include "engine/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"

namespace Core {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(StringUtil, FormatsNumbersAsTheScreenShowsThem) {
  // Shortening cuts the remainder off and does not round, so 1999 gives 1k, and 1234567 gives
  // 1,234k with the thousands still grouped. It sets in at 1000 and leaves negative numbers whole:
  // -5000 stays -5,000 even with the flag set. The largest 64-bit value would come out wrong if it
  // passed through a narrower type on the way.
  const std::tuple<std::int64_t, bool, const char*> numbers[] = {
      {0, false, "0"},
      {999, true, "999"},
      {1000, true, "1k"},
      {1999, true, "1k"},
      {20000, true, "20k"},
      {1234567, true, "1,234k"},
      {-5000, true, "-5,000"},
      {20000, false, "20,000"},
      {-1234567, false, "-1,234,567"},
      {std::numeric_limits<std::int64_t>::max(), false, "9,223,372,036,854,775,807"}};
  for (const auto& [value, shorten, text] : numbers)
    EXPECT_EQ(StringUtil::FormatNumber(value, shorten), text);
  EXPECT_EQ(StringUtil::FormatNumber(123456, false), "123,456");
  // The fraction does not push the value up to the next thousand: 1999.9 is still 1k.
  EXPECT_EQ(StringUtil::FormatNumber(1999.9f, true), "1k");

  // With a number as second argument, that many decimals are shown, but a whole value drops them
  // altogether: 2.0 gives 2, while 1234.5 with two decimals keeps its trailing zero.
  EXPECT_EQ(StringUtil::FormatNumber(2.5f, 1u), "2.5");
  EXPECT_EQ(StringUtil::FormatNumber(2.0f, 1u), "2");
  EXPECT_EQ(StringUtil::FormatNumber(1234.5f, 2u), "1,234.50");
  // Cutting off and rounding halves to even both give 1,234 here, so this case does not tell them
  // apart.
  EXPECT_EQ(StringUtil::FormatNumber(1234.5f, 0u), "1,234");
}

TEST(StringUtil, FormatsDurationsWithTwoDigitsAField) {
  // 3725 = 1 * 3600 + 2 * 60 + 5.
  EXPECT_EQ(StringUtil::FormatTimeSpan(3725s, false, false), "01:02:05");
  // 90061 s is one day, one hour, one minute and one second. The first flag adds the field for
  // days; without it the day is dropped, not carried over, so the hours read 01 and not 25.
  EXPECT_EQ(StringUtil::FormatTimeSpan(90061s, true, false), "01:01:01:01");
  EXPECT_EQ(StringUtil::FormatTimeSpan(90061s, false, false), "01:01:01");
  // The last flag rounds a part of a second up, as a countdown needs if it is to reach zero only
  // at its end; without it 1.7 s is cut to 1.
  EXPECT_EQ(StringUtil::FormatTimeSpan(1.2s, false, true), "00:00:02");
  EXPECT_EQ(StringUtil::FormatTimeSpan(1.7s, false, false), "00:00:01");
  // The field for hours appears only once there is an hour to show. 40000 = 11 * 3600 + 6 * 60 +
  // 40.
  EXPECT_EQ(TimeHelper::ConverSecondToText(125), "02 : 05");
  EXPECT_EQ(TimeHelper::ConverSecondToText(3725), "01 : 02 : 05");
  EXPECT_EQ(TimeHelper::ConverSecondToText(40000), "11 : 06 : 40");
  // The input is in milliseconds: 90,000 / 60,000 = 1.5 minutes.
  EXPECT_DOUBLE_EQ(TimeHelper::ConvertTime(90'000, "minute"), 1.5);
  EXPECT_DOUBLE_EQ(TimeHelper::ConvertTime(5'400'000, "hour"), 1.5);
  EXPECT_DOUBLE_EQ(TimeHelper::ConvertTime(129'600'000, "day"), 1.5);
  // A unit name that is not known falls back to seconds: 1500 / 1000 = 1.5.
  EXPECT_DOUBLE_EQ(TimeHelper::ConvertTime(1500, "week"), 1.5);
}

TEST(DUltil, RoundsToOneDecimalWithHalvesToEven) {
  // 0.25 and 1.25 are exact in binary, so they are true ties: scaled by ten they are 2.5 and 12.5,
  // which go to the even 2 and 12. 0.26 is no tie and goes to the nearest tenth.
  EXPECT_NEAR(DUltil::FloatRoundToDecimal(0.25f), 0.2f, 1e-6);
  EXPECT_NEAR(DUltil::FloatRoundToDecimal(1.25f), 1.2f, 1e-6);
  EXPECT_NEAR(DUltil::FloatRoundToDecimal(0.26f), 0.3f, 1e-6);
}

TEST(DUltil, SharesOneWaitForEachDurationThatRoutinesSitOutInGameTime) {
  engine::Application application;
  // Addresses are compared, not values: equal durations must yield the very same object.
  const engine::Seconds& half = DUltil::GetWaitForSeconds(0.5f);
  EXPECT_EQ(&DUltil::GetWaitForSeconds(0.5f), &half);
  EXPECT_NE(&DUltil::GetWaitForSeconds(0.7f), &half);
  EXPECT_EQ(&DUltil::GetWaitForSeconds(0.7f), &DUltil::GetWaitForSeconds(0.7f));
  // The table starts with the board's time unit and its half: 0.25 s and 0.125 s without a scene.
  EXPECT_FLOAT_EQ(DUltil::GetWaitForSeconds(GameController::GameSpeed()).Duration, 0.25f);

  struct Sleeper : engine::Component {
    Routine Sleep() {
      co_await DUltil::GetWaitForSeconds(0.5f);
      IsAwake = true;
    }
    bool IsAwake = false;
  };
  auto& sleeper = engine::Scene::Root().AddChild("Sleeper").Add<Sleeper>();
  sleeper.StartRoutine(sleeper.Sleep());
  // The routine waits for 0.5 s: after 0.45 s it still sleeps, after 0.55 s in all it is awake.
  // The margins keep the test off the exact end, where the length of a frame would decide.
  application.StepSeconds(0.45);
  EXPECT_FALSE(sleeper.IsAwake);
  application.StepSeconds(0.1);
  EXPECT_TRUE(sleeper.IsAwake);
}

TEST(DUltil, TakesAClickWithinThreeQuartersOfASecondForADoubleClick) {
  const engine::Application application;
  ASSERT_EQ(engine::Clock::Time(), 0);
  // The argument is the time of the previous click. The clock stands at 0, so -0.74 means 0.74 s
  // ago. The limit itself is excluded: a click exactly 0.75 s ago no longer counts.
  EXPECT_TRUE(DUltil::IsDoubleClick(-0.74));
  EXPECT_FALSE(DUltil::IsDoubleClick(-0.75));
  EXPECT_FALSE(DUltil::IsDoubleClick(-2));
}

TEST(BuildArgs, PutsTheDataFolderBehindEveryCodeWord) {
  const std::string url = "https://data.example/zandor42/Data/Level.bytes";
  const std::string once = BuildArgs::GetDataLinkForEnvVersion(url);
  EXPECT_EQ(once, "https://data.example/zandor42/Production/1.5/Data/Level.bytes");
  // The code word is still in the result, so a second pass inserts the folder again: the function
  // is not idempotent.
  EXPECT_EQ(BuildArgs::GetDataLinkForEnvVersion(once),
            "https://data.example/zandor42/Production/1.5/Production/1.5/Data/Level.bytes");
  // Each occurrence gets the folder, even one at the very end with no slash behind it.
  EXPECT_EQ(BuildArgs::GetDataLinkForEnvVersion("a/zandor42/b/zandor42"),
            "a/zandor42/Production/1.5/b/zandor42/Production/1.5");
  // The search is case-sensitive, and a link without the code word comes back unchanged.
  EXPECT_EQ(BuildArgs::GetDataLinkForEnvVersion("https://data.example/Zandor42/x"),
            "https://data.example/Zandor42/x");
}

TEST(CollectionExtensions, AnswersForMissingAndEmptyCollectionsAndComparesCellsByValue) {
  EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(std::vector<int>{}));
  // A null pointer to a collection counts as empty, the same as a collection without elements.
  EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(std::shared_ptr<std::vector<int>>()));
  EXPECT_FALSE(CollectionExtensions::IsNullOrEmpty(std::vector<int>{0}));

  const std::vector<Cell> cells{{.Row = 1, .Col = 2}, {.Row = 3, .Col = 4}};
  EXPECT_TRUE(CollectionExtensions::Contains(cells, Cell{.Row = 3, .Col = 4}));
  EXPECT_FALSE(CollectionExtensions::Contains(cells, Cell{.Row = 4, .Col = 3}));
  EXPECT_FALSE(CollectionExtensions::Contains(std::vector<Cell>{}, Cell{}));
}

TEST(CollectionExtensions, KeepsTheFirstOfEachIdInOrder) {
  // Ids 1 and 2 come back with other letters, so the result shows which of the duplicates was
  // kept: c and e are dropped.
  const std::vector<std::pair<int, char>> items{{1, 'a'}, {2, 'b'}, {1, 'c'}, {3, 'd'}, {2, 'e'}};
  std::string kept;
  for (const auto& item : CollectionExtensions::Distinct(items, [](const auto& item) { return item.first; }))
    kept += item.second;
  EXPECT_EQ(kept, "abd");
}

TEST(CollectionExtensions, MakesHashSetsWithTheRulesForNone) {
  using Ints = std::vector<int>;
  const std::shared_ptr<Ints> none;
  // The flags after the source mean, in order: pass null through as null, hand back the source
  // itself if it is already a set, and turn null into an empty set. The first and the last exclude
  // each other, and with none of them a null source throws.
  EXPECT_EQ(CollectionExtensions::ToHashSet(none, true), nullptr);
  EXPECT_TRUE(CollectionExtensions::ToHashSet(none, false, false, true)->empty());
  EXPECT_THAT(
      [&] { CollectionExtensions::ToHashSet(none, true, false, true); },
      testing::ThrowsMessage<std::invalid_argument>("allowNull and nullAsEmpty cannot both be true."));
  EXPECT_THROW(CollectionExtensions::ToHashSet(none), std::invalid_argument);
  EXPECT_EQ(CollectionExtensions::ToHashSet(std::make_shared<Ints>(Ints{1, 1, 2}))->size(), 2u);

  const auto set = std::make_shared<std::unordered_set<int>>(std::unordered_set{5});
  // With the second flag both pointers share one set, so a change through either shows in the
  // other; without it the caller gets a copy of its own.
  EXPECT_EQ(CollectionExtensions::ToHashSet(set, false, true), set);
  EXPECT_NE(CollectionExtensions::ToHashSet(set), set);
}

TEST(CollectionExtensions, CopiesIntoAnArrayThatGrowsAndClearsWhatItIsTold) {
  std::vector<int> destination{9, 9};
  // Copies 2 and 3, from source index 1 on, to destination index 1. That takes three places, so
  // the destination grows from two to three, and the 9 in front of the start stays.
  CollectionExtensions::Copy(std::vector{1, 2, 3}, destination, 1, 1);
  EXPECT_THAT(destination, ElementsAre(9, 2, 3));
  // Only one element is copied; the last flag then clears what lies behind it, and the length
  // stays three.
  CollectionExtensions::Copy(std::vector{7}, destination, 0, 0, 1, true);
  EXPECT_THAT(destination, ElementsAre(7, 0, 0));

  std::vector<int> numbers{1, 2, 3, 4};
  // The third argument is a count, not an end index: zero clears nothing, and leaving it out
  // clears up to the end. Cleared elements become 0 and the size does not change.
  CollectionExtensions::Clear(numbers, 1, 2);
  EXPECT_THAT(numbers, ElementsAre(1, 0, 0, 4));
  CollectionExtensions::Clear(numbers, 0, 0);
  CollectionExtensions::Clear(numbers, 2);
  EXPECT_THAT(numbers, ElementsAre(1, 0, 0, 0));
}

TEST(EscapeHandler, HandsTheBackKeyToItsCallbackAndFollowsTheHandlerEnabledLast) {
  engine::Application application;
  auto& first = engine::Scene::Root().AddChild("First").Add<EscapeHandler>();
  auto& second = engine::Scene::Root().AddChild("Second").Add<EscapeHandler>();
  EXPECT_EQ(EscapeHandler::Instance().Get(), &second);
  // Enabling again is what brings the first handler back to the front; the order of creation no
  // longer matters.
  first.SetEnabled(false);
  first.SetEnabled(true);
  EXPECT_EQ(EscapeHandler::Instance().Get(), &first);

  int presses = 0;
  first.EscapeHandling = [&presses] { ++presses; };
  engine::Input::PressBack();
  application.Step();
  EXPECT_EQ(presses, 1);
  // One press lasts for one step, so a further step without a press must not call back again.
  application.Step();
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace Core
