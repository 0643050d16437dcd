/*
 * Pins down the text form of actions, "Action?key=value&key=value", from both ends: Query::Create
 * and Query::Pair write it, and the Get functions and ToEnum read it back. The cases fix the exact
 * failure messages as well as the values, so a change of wording breaks them too. A fixture swaps
 * the global locale to show that numbers keep one spelling wherever the game runs. The last test
 * covers the event records, which take a whole query and derive their action from it.
 */
#include <gmock/gmock.h>

#include <bit>
#include <limits>
#include <locale>
#include <sstream>

#include "board/skill.h"
#include "core/events/events.h"
#include "data/definitions/content_enums.h"
#include "ui/view_type.h"

namespace Core {
namespace {

using testing::ThrowsMessage;

// The message of what `read` throws, or "" when it throws nothing.
template <class Read>
std::string FailureOf(Read read) {
  // The result is a std::string, so the message is copied out before the exception object is
  // destroyed. An exception not derived from std::exception passes through and fails the test.
  try {
    read();
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return "";
}

TEST(Query, JoinsTheActionAndItsPairsAndReadsTheActionBack) {
  EXPECT_EQ(Query::Create(UIAction::Play), "Play?");
  EXPECT_EQ(Query::GetQueryType("Play?"), "Play");
  const std::string query = Query::Create(UserDataAction::ChangeCoin,
                                          {Query::Pair("coin", -20), Query::Pair("source", "purchaseLevel")});
  EXPECT_EQ(query, "ChangeCoin?coin=-20&source=purchaseLevel");
  EXPECT_EQ(Query::GetQueryType(query), "ChangeCoin");
  EXPECT_EQ(Query::Create("ShowPopup", {Query::Pair("popup", ViewType::PopupLoseInfo)}),
            "ShowPopup?popup=PopupLoseInfo");
  // Booleans are written capitalised, and Pair adds no separator: the "&" between pairs comes from
  // Create.
  EXPECT_EQ(Query::Pair("isOn", true) + Query::Pair("x", false), "isOn=Truex=False");
  // The action ends at the "?", so a bare name is an error even where it is a valid action.
  EXPECT_THROW(Query::GetQueryType("Play"), std::out_of_range);
}

TEST(Query, ReadsTheFirstPairOfAKeyAndCutsAValueAtItsFirstEquals) {
  EXPECT_EQ(Query::GetString("b", "Act?a=1&b=2&b=3"), "2");
  // "1=2" yields "1": what follows the second "=" is dropped without an error, so a value that
  // contains "=" does not survive the trip.
  EXPECT_EQ(Query::GetString("a", "Act?a=1=2"), "1");
  // Reading a pair needs no action and no "?", unlike GetQueryType.
  EXPECT_EQ(Query::GetString("a", "a=5"), "5");
  // A key with nothing after its "=" counts as present and gives an empty value; it is not
  // reported as missing.
  EXPECT_EQ(Query::GetString("a", "Act?b=1&a="), "");
  // Keys compare exactly; a missing one names itself and the whole query.
  EXPECT_THAT(
      [] { Query::GetString("B", "Act?a=1&b=2"); },
      ThrowsMessage<std::runtime_error>("Parram not found please fix your bug key: B, query Act?a=1&b=2"));
  EXPECT_THAT(
      [] { Query::GetBool("c", "Act?a=1"); },
      ThrowsMessage<std::runtime_error>("Parram not found please fix your bug key: c, query Act?a=1"));
  // A piece without "=" that is the key itself is a fault of its own kind.
  EXPECT_THROW(Query::GetString("a", "Act?a&b=1"), std::out_of_range);
}

TEST(Query, ReadsBooleansLeniently) {
  for (const char* value : {"True", "TRUE", "true", "1"})
    EXPECT_TRUE(Query::GetBool("v", std::string("A?v=") + value)) << value;
  // An unknown spelling is false rather than an error, and blanks are not trimmed, so " true" is
  // false although " 42 " is a good integer. An absent key still throws.
  for (const char* value : {"yes", "0", "False", "", " true", "2"})
    EXPECT_FALSE(Query::GetBool("v", std::string("A?v=") + value)) << value;
}

TEST(Query, ReadsIntegersOrThrows) {
  // Surrounding blanks and a single sign are accepted. The lowest int comes from numeric_limits
  // because the literal 2147483648 does not fit an int and would take a wider type.
  const std::pair<const char*, int> numbers[] = {{" 42 ", 42},
                                                 {"-7", -7},
                                                 {"+3", 3},
                                                 {"2147483647", 2147483647},
                                                 {"-2147483648", std::numeric_limits<int>::min()}};
  for (const auto& [text, number] : numbers)
    EXPECT_EQ(Query::GetInt("n", std::string("A?n=") + text), number);
  // 2147483648 is one more than the largest int and has to fail, not wrap round to a negative
  // number. "12a" and "1 2" show that the whole text must be a number, not just its beginning.
  for (const char* text : {"4.5", "2147483648", "", "1e3", "0x10", "--1", "+-1", "12a", "1 2"}) {
    EXPECT_EQ(FailureOf([text] { Query::GetInt("n", std::string("A?n=") + text); }),
              "Parram not a number please fix your bug")
        << text;
  }
}

TEST(Query, ReadsFloatsOrThrows) {
  // Exact comparison is sound here, since 0.5, -2000 and 7 have exact binary forms.
  EXPECT_EQ(Query::GetFloat("p", "A?p= 0.5 "), 0.5f);
  EXPECT_EQ(Query::GetFloat("p", "A?p=-2e3"), -2000.f);
  EXPECT_EQ(Query::GetFloat("p", "A?p=7"), 7.f);
  for (const char* text : {"0,5", "", "half", "1.5.2"}) {
    EXPECT_EQ(FailureOf([text] { Query::GetFloat("p", std::string("A?p=") + text); }),
              "Parram not a number please fix your bug")
        << text;
  }
}

// A locale that writes one thousand and a half as "1.000,5".
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character of value 3 asks for groups of three digits, and the last group size repeats, so
  // 1234567 would be written 1.234.567.
  std::string do_grouping() const override { return "\3"; }
};

class InACommaLocale : public testing::Test {
 protected:
  // The new locale owns the facet and deletes it with its last copy, so nothing here frees it.
  // std::locale::global returns the locale it replaces, which is kept for the destructor.
  InACommaLocale() : _previous(std::locale::global(std::locale(std::locale::classic(), new CommaDecimals))) {}
  // The global locale belongs to the whole process; left in place, it would leak into the tests
  // that run afterwards.
  ~InACommaLocale() override { std::locale::global(_previous); }

 private:
  std::locale _previous;
};

TEST_F(InACommaLocale, FloatsAndIntegersReadBackExactly) {
  // A stream takes the global locale when it is constructed. This check proves that the comma
  // locale is in force; without it the rest could pass in the classic locale and show nothing.
  std::ostringstream localized;
  localized << 1000.5;
  ASSERT_EQ(localized.str(), "1.000,5");

  // These are hard cases for a decimal round trip: 0.1 and 1/3 have no exact binary form, 16777216
  // is 2 to the 24th, where floats stop telling neighbouring integers apart, and the limits give
  // the longest exponents.
  const float floats[] = {0.1f,
                          1.f / 3,
                          1000.5f,
                          -2.5e-7f,
                          16777216.f,
                          123456.79f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::lowest()};
  for (const float value : floats) {
    const std::string query = Query::Create(UIAction::ComboPointChange, {Query::Pair("point", value)});
    // Comparing bits allows no rounding at all, and a failure prints the query that lost the
    // value.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Query::GetFloat("point", query)),
              std::bit_cast<std::uint32_t>(value))
        << query;
  }
  EXPECT_EQ(Query::Create(UserDataAction::ChangeCoin, {Query::Pair("coin", 1234567)}),
            "ChangeCoin?coin=1234567");
  EXPECT_EQ(Query::GetInt("coin", "ChangeCoin?coin=1234567"), 1234567);
}

TEST(Query, ReadsEnumerationsByNameInAnyCaseByNumberOrAsCombinedNames) {
  EXPECT_EQ(Query::GetEnum<ViewType>("popup", "A?popup=popuploseinfo"), ViewType::PopupLoseInfo);
  EXPECT_EQ(Query::ToEnum<UIAction>(" ShowPopup "), UIAction::ShowPopup);
  EXPECT_EQ(Query::ToEnum<UIAction>("13"), UIAction::ShowWinCalculating);
  // Names joined by a comma are combined bit by bit, here 2 | 8 = 10, with case and the blank
  // after the comma ignored.
  EXPECT_EQ(Query::ToEnum<CellAbility>("Merge, movable"), static_cast<CellAbility>(2 | 8));
  // One unknown name spoils a whole list, so "Play,Jump" fails although Play exists. "Play?" fails
  // because ToEnum does not cut off the "?"; GetQueryType has to do that first.
  for (const char* text : {"Jump", "", "Play,Jump", "Play?"}) {
    EXPECT_EQ(FailureOf([text] { Query::ToEnum<UIAction>(text); }),
              "Parram not a enum please fix your bug: UIAction")
        << text;
  }
  EXPECT_EQ(FailureOf([] { Query::GetEnum<Skill>("skill", "Ability?skill=Fly"); }),
            "Parram not a enum please fix your bug: Skill");
}

TEST(ActionRecords, ParseTheirActionOnceAndKeepTheQueryAsItCame) {
  // The action is matched in any case, yet QueryStr keeps the lower-case spelling it was given.
  const UIActionEvent popup("showpopup?popup=PopupShop");
  EXPECT_EQ(popup.UIActionType, UIAction::ShowPopup);
  EXPECT_EQ(popup.QueryStr, "showpopup?popup=PopupShop");
  EXPECT_EQ(BoardActionEvent("MergeAt?row=1&col=2&id=3").Type, BoardAction::MergeAt);
  EXPECT_EQ(UserDataActionEvent("ChangeNUXIndex?nux=2").Action, UserDataAction::ChangeNUXIndex);
  EXPECT_EQ(SoundActionEvent("Play?sound=UI/coin_earn").TypeAction, SoundAction::Play);

  EXPECT_THAT([] { UIActionEvent("Teleport?"); },
              ThrowsMessage<std::runtime_error>("Parram not a enum please fix your bug: UIAction"));
  // Play is a UIAction and a SoundAction but no BoardAction: a record looks its name up in its own
  // enumeration.
  EXPECT_THAT([] { BoardActionEvent("Play?"); },
              ThrowsMessage<std::runtime_error>("Parram not a enum please fix your bug: BoardAction"));
  // The name is valid here; it is the absent "?" that throws, with the same exception type as
  // GetQueryType.
  EXPECT_THROW(UserDataActionEvent("ChangeCoin"), std::out_of_range);
}

}  // namespace
}  // namespace Core
