// The skills as the board plays them: each cast as the HUD sends it, on small boards through the whole game.
#include <sstream>

#include "board/ability_handler.h"
#include "board_table.h"
#include "casts.h"
#include "core/game_controller.h"
#include "core/pooling/spawn_manager.h"
#include "support/ui_action_log.h"

namespace board_test {
namespace {

using namespace Core;
using support::UIActionLog;

std::vector<std::string> CellsOf(const std::string& picture) {
  std::vector<std::string> cells;
  std::istringstream words(picture);
  for (std::string word; words >> word;)
    if (word != "/") cells.push_back(word);
  return cells;
}

// The coin changes heard on the bus, each as its sign and its source: "-skillPurchase".
std::vector<std::string> coinChanges;

void HearCoins(const UserDataActionEvent& event) {
  if (event.Action != UserDataAction::ChangeCoin) return;
  const bool isGain = Query::GetInt("coin", event.QueryStr) > 0;
  coinChanges.push_back((isGain ? "+" : "-") + Query::GetString("source", event.QueryStr));
}

class Skills : public testing::Test {
 protected:
  int Ended() const { return _table.Posted(BoardAction::DispatchCompleted); }
  void Settle() { _table.Driver().Settle(); }
  static AbilityHandler& Abilities() { return GameDirector::Instance().AbilityHandler(); }
  // The tutorial's hand while one is out of its pool.
  static const Node* Hand() {
    for (const Handle<ObjectToPool>& obj : GameDirector::Instance().SpawnManager().ActiveObjects())
      if (obj && obj->Node().Name() == "HandTutorial") return &obj->Node();
    return nullptr;
  }
  Vec2 PieceAt(int row, int col) const {
    return _table.Board().GetBoardObjectAt(row, col).Node().WorldPosition();
  }
  int ShopRequests() const {
    return static_cast<int>(
        std::ranges::count(_log.Posted({UIAction::ShowPopup}), "ShowPopup?popup=PopupShop"));
  }

  BoardTable _table;
  UIActionLog& _log = UIActionLog::Start();
};

TEST_F(Skills, SwapExchangesTheTwoPiecesTapped) {
  BoardController& board = _table.Play("2 4 . / . . . / . . 8");
  Cast(Skill::Swap, true);
  EXPECT_TRUE(board.IsAwaitingPlayer());
  EXPECT_FALSE(board.CanMove());
  // A second tap on the same piece takes it back.
  _table.Driver().TapCell(0, 0);
  _table.Driver().TapCell(0, 0);
  _table.Driver().TapCell(2, 2);
  Settle();
  EXPECT_TRUE(board.IsAwaitingPlayer());
  _table.Driver().TapCell(0, 1);
  Settle();
  EXPECT_EQ(_table.Picture(), "2 8 . / . . . / . . 4");
  EXPECT_TRUE(board.CanMove());
  EXPECT_FALSE(board.IsStepUnderWay());
  EXPECT_EQ(Ended(), 1);
  // The step ends in the words in which the HUD ends one.
  EXPECT_THAT(_table.PostedQueries(BoardAction::MoveCompleted),
              testing::ElementsAre("MoveCompleted?isFillRandom=false"));
  EXPECT_EQ(BoardController::Stats().FreeSkillCount->at(Skill::Swap), 1);
}

TEST_F(Skills, GainOneDoublesAPieceAndCountsItForItsGoal) {
  BoardController& board = _table.Play("8 . / 2 .");
  int sixteen = 0;
  ASSERT_TRUE(GameDataManager::TryGetNextMergeObjId(board.GetBoardObjectAt(0, 0).ObjId(), sixteen));
  Cast(Skill::GainOne, true);
  Select(0, 0);
  Settle();
  EXPECT_EQ(_table.Picture(), "16 . / 2 .");
  EXPECT_EQ(board.GetBoardObjectAt(0, 0).ObjId(), sixteen);

  _table.Play("8 . / 2 .", "goals 1 x 16");
  Cast(Skill::GainOne, true);
  Select(0, 0);
  Settle();
  EXPECT_EQ(_table.Picture(), ". . / 2 .");
  EXPECT_EQ(board.CurrentGoalData()[0].Amount, 0);
  EXPECT_TRUE(GameDirector::Instance().GameController().IsWin());
}

TEST_F(Skills, ShuffleMovesOnlyThePlainPiecesAmongTheirOwnCells) {
  const std::string before = "2 4 8 . / # c1 16 _ / 2~1 . 32 p1 / 4&1 2 | .";
  _table.Play(before);
  Cast(Skill::Shuffle, true);
  Confirm(Skill::Shuffle, true);
  Settle();
  const std::vector<std::string> was = CellsOf(before);
  const std::vector<std::string> is = CellsOf(_table.Picture());
  ASSERT_EQ(is.size(), was.size());
  std::vector<std::string> plainWas, plainIs;
  for (std::size_t i = 0; i < was.size(); ++i) {
    const bool isPlain = was[i].find_first_not_of("0123456789") == std::string::npos;
    if (isPlain) {
      plainWas.push_back(was[i]);
      plainIs.push_back(is[i]);
    } else {
      EXPECT_EQ(is[i], was[i]) << "cell " << i;
    }
  }
  // The seed of a test is fixed, and with it the draw: a shuffle that moved nothing would leave them in
  // order.
  EXPECT_NE(plainIs, plainWas);
  std::sort(plainWas.begin(), plainWas.end());
  std::sort(plainIs.begin(), plainIs.end());
  EXPECT_EQ(plainIs, plainWas);
  EXPECT_EQ(Ended(), 1);
  EXPECT_TRUE(_table.Board().CanMove());
}

TEST_F(Skills, AShuffleCancelledInItsGuideChangesNothing) {
  BoardController& board = _table.Play("2 4 / 8 .");
  const std::int64_t coins = Coins();
  Cast(Skill::Shuffle, false);
  Settle();
  ASSERT_TRUE(board.IsAwaitingPlayer());
  Cancel();
  Settle();
  EXPECT_EQ(_table.Picture(), "2 4 / 8 .");
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(board.GetPaidSkillStats(Skill::Shuffle), 0);
  EXPECT_TRUE(board.CanMove());
  EXPECT_EQ(Ended(), 1);
  EXPECT_THAT(_table.PostedQueries(BoardAction::MoveCompleted),
              testing::ElementsAre("MoveCompleted?isFillRandom=false"));
  // A late cancel finds nothing to cancel, and on an idle board ends a step as any cancel does.
  Cancel();
  Settle();
  EXPECT_EQ(Ended(), 2);
  EXPECT_EQ(_table.Picture(), "2 4 / 8 .");
  EXPECT_TRUE(board.CanMove());
}

TEST_F(Skills, AShuffleWithNothingToMoveEndsAtOnce) {
  BoardController& board = _table.Play("c1 . / . 2~1");
  Cast(Skill::Shuffle, true);
  Confirm(Skill::Shuffle, true);
  Settle();
  EXPECT_EQ(_table.Picture(), "c1 . / . 2~1");
  EXPECT_EQ(Ended(), 1);
  EXPECT_FALSE(board.IsStepUnderWay());
  EXPECT_TRUE(board.CanMove());
}

TEST_F(Skills, AStrayReportEndsOnlyAnIdleStep) {
  struct StrayCase {
    const char* Why;
    std::function<void(BoardTable&)> Begin;
    const char* After;
  } const cases[] = {
      {"a swap that waits for its pieces",
       [](BoardTable& table) {
         Cast(Skill::Swap, true);
         table.Driver().Frames(2);
       },
       "4 2 / . 8"},
      {"a swap that has been paid for",
       [](BoardTable& table) {
         Cast(Skill::Swap, true);
         Select(0, 0);
         Select(0, 1);
         table.Driver().Frames(3);
       },
       "4 2 / . 8"},
      {"a shuffle that is being played",
       [](BoardTable& table) {
         Cast(Skill::Shuffle, true);
         Confirm(Skill::Shuffle, true);
         table.Driver().Frames(3);
       },
       nullptr},
      {"a swipe",
       [](BoardTable& table) {
         Post(BoardAction::Move, {"deltaRow=0", "deltaCol=-1"});
         table.Driver().Frames(3);
       },
       "2 4 / 8 ."},
  };
  for (const StrayCase& c : cases) {
    SCOPED_TRACE(c.Why);
    BoardController& board = _table.Play("2 4 / . 8");
    c.Begin(_table);
    ASSERT_TRUE(board.IsStepUnderWay());
    StrayReport();
    EXPECT_TRUE(board.IsStepUnderWay());
    EXPECT_EQ(Ended(), 0);
    if (board.IsAwaitingPlayer()) {
      Select(0, 0);
      Select(0, 1);
    }
    Settle();
    if (c.After) {
      EXPECT_EQ(_table.Picture(), c.After);
    }
    EXPECT_EQ(Ended(), 1);
    EXPECT_TRUE(board.CanMove());
  }

  // A late cancel leaves the free shuffle of a stuck board alone.
  BoardController& stuck = _table.Play("2 4 / 4 2");
  StrayReport();
  ASSERT_TRUE(stuck.IsStepUnderWay());
  Cancel();
  Settle();
  EXPECT_FALSE(stuck.IsStepUnderWay());
  EXPECT_TRUE(stuck.CanMove());
  EXPECT_NE(_table.Picture(), "2 4 / 4 2");

  // With nothing under way, a report ends a step as it always has.
  _table.Play("2 4 / . 8");
  StrayReport();
  Settle();
  EXPECT_EQ(Ended(), 1);
}

TEST_F(Skills, OneFreeCastUsesOneCharge) {
  for (Skill skill : {Skill::Swap, Skill::Shuffle, Skill::GainOne}) {
    SCOPED_TRACE(NameOf(skill));
    _table.Play("2 4 / 8 .");
    Post(BoardAction::AddCardSkill, {Query::Pair("skill", skill), "amount=2"});
    Cast(skill, true);
    // The guide confirms it, and the board takes the charge once the choice is made.
    Confirm(skill, true);
    Select(0, 0);
    Select(0, 1);
    Settle();
    EXPECT_EQ(Ended(), 1);
    EXPECT_EQ(Abilities().CardSkillInventory.at(skill), 1);
    EXPECT_EQ(BoardController::Stats().FreeSkillCount->at(skill), 1);
  }
}

// The HUD can cancel a skill and cast it again before the board's next frame: only the new cast goes on, and
// it is paid for once.
TEST_F(Skills, ACancelledSkillIsNotPlayedOutBesideTheNextCast) {
  for (Skill skill : {Skill::Swap, Skill::Shuffle, Skill::GainOne}) {
    SCOPED_TRACE(NameOf(skill));
    // The levels of the campaign have prices; the tables' test levels are free.
    _table.Driver().Play(1);
    Settle();
    BoardController& board = _table.Board();
    const std::vector<Handle<BoardObject>> pieces = board.GetBoardObjs();
    ASSERT_GE(pieces.size(), 2u);
    const BoardObjectData first = pieces[0]->Data(), second = pieces[1]->Data();
    const int price = Abilities().GetSkillById(SkillIdOf(skill))->GetCost(0);
    ASSERT_GT(price, 0);
    SetCoins(1000);
    const int ended = Ended();

    Cast(skill, false);
    Settle();
    ASSERT_TRUE(board.IsAwaitingPlayer());
    Cancel();
    Cast(skill, false);
    Confirm(skill, false);
    Select(pieces[0]->Cell().Row, pieces[0]->Cell().Col);
    Select(pieces[1]->Cell().Row, pieces[1]->Cell().Col);
    Settle();
    EXPECT_EQ(board.GetPaidSkillStats(skill), 1);
    EXPECT_EQ(Coins(), 1000 - price);
    EXPECT_EQ(Ended(), ended + 2);
    EXPECT_FALSE(board.IsStepUnderWay());
    EXPECT_TRUE(board.CanMove());
    if (skill == Skill::Swap) {
      EXPECT_EQ(SymbolOf(pieces[0]->Data()), SymbolOf(second));
      EXPECT_EQ(SymbolOf(pieces[1]->Data()), SymbolOf(first));
    }
    if (skill == Skill::GainOne) {
      EXPECT_EQ(pieces[0]->Value(), first.Value * 2);
    }
  }
}

TEST_F(Skills, TheBoardTurnsTheHighlightOnForAChoiceAndOffWhenItEnds) {
  const std::string on = "Highlight?isOn=true", off = "Highlight?isOn=false";
  const struct HighlightCase {
    const char* Why;
    std::function<void()> Play;
    std::vector<std::string> Posted;
  } cases[] = {
      {"a swap: at the cast and at each choice",
       [] {
         Cast(Skill::Swap, true);
         Select(0, 0);
         Select(0, 1);
       },
       {on, on, on, off}},
      {"a swap cancelled after its first choice",
       [] {
         Cast(Skill::Swap, true);
         Select(0, 0);
         Cancel();
       },
       {on, on, off}},
      {"a gain-one",
       [] {
         Cast(Skill::GainOne, true);
         Select(1, 0);
       },
       {on, on, off}},
      {"a shuffle, which asks for no piece",
       [] {
         Cast(Skill::Shuffle, true);
         Confirm(Skill::Shuffle, true);
       },
       {}},
  };
  for (const HighlightCase& c : cases) {
    SCOPED_TRACE(c.Why);
    _table.Play("2 4 / 8 .");
    _log.Take({UIAction::Highlight});
    c.Play();
    Settle();
    EXPECT_EQ(Ended(), 1);
    EXPECT_THAT(_log.Take({UIAction::Highlight}), testing::ElementsAreArray(c.Posted));
  }
}

// Analytics tells the coins that a skill cost from the rest by the source that each change names.
TEST_F(Skills, TheCoinsOfALevelAndItsSkillsNameTheirSources) {
  GameDirector::Events().AddEventHandler(&HearCoins);
  SetCoins(5000);
  coinChanges.clear();
  // The entry fee of the campaign's level, which the tables' test levels do not ask.
  GameDirector::Instance().GameController().PlayGame();
  Settle();
  BoardController& board = _table.Board();
  const std::vector<Handle<BoardObject>> pieces = board.GetBoardObjs();
  ASSERT_GE(pieces.size(), 2u);
  Cast(Skill::Swap, false);
  Select(pieces[0]->Cell().Row, pieces[0]->Cell().Col);
  Select(pieces[1]->Cell().Row, pieces[1]->Cell().Col);
  Settle();
  Cast(Skill::AddCoin, false);
  Settle();
  EXPECT_THAT(coinChanges, testing::ElementsAre("-purchaseLevel", "-skillPurchase", "+skill"));
}

TEST_F(Skills, BoughtMovesRaiseThePriceOfTheNextAndCardsDoNot) {
  BoardController& board = _table.Play("2 . / . .", "moves 10");
  const int moves = ValueOf(Skill::FiveMove);
  Cast(Skill::FiveMove, false);
  Settle();
  EXPECT_EQ(board.GetMoveLeft(), 10 + moves);
  EXPECT_EQ(board.GetPaidSkillStats(Skill::FiveMove), 1);
  // The HUD's flight of the moves ends the step when it lands.
  EXPECT_EQ(Ended(), 1);
  Cast(Skill::FiveMove, true);
  Settle();
  EXPECT_EQ(board.GetMoveLeft(), 10 + 2 * moves);
  EXPECT_EQ(board.GetPaidSkillStats(Skill::FiveMove), 1);
  EXPECT_EQ(BoardController::Stats().FreeSkillCount->at(Skill::FiveMove), 1);
  EXPECT_EQ(Ended(), 2);
}

TEST_F(Skills, CoinsAreAShareOfTheEntryCost) {
  _table.Play("2 . / . .", "cost 30");
  const std::int64_t coins = Coins();
  Cast(Skill::AddCoin, false);
  Settle();
  EXPECT_EQ(Coins(), coins + 15);
  EXPECT_EQ(Ended(), 1);
}

TEST_F(Skills, TooFewCoinsCancelTheSkill) {
  // The levels of the campaign have prices; the tables' test levels are free.
  _table.Driver().Play(1);
  Settle();
  BoardController& board = _table.Board();
  const std::vector<Handle<BoardObject>> pieces = board.GetBoardObjs();
  ASSERT_GE(pieces.size(), 2u);
  SetCoins(0);
  const std::string before = _table.Picture();
  const int movesLeft = board.GetMoveLeft();

  const std::function<void()> casts[] = {
      [&pieces] {
        Cast(Skill::Swap, false);
        Select(pieces[0]->Cell().Row, pieces[0]->Cell().Col);
        Select(pieces[1]->Cell().Row, pieces[1]->Cell().Col);
      },
      [] {
        Cast(Skill::Shuffle, false);
        Confirm(Skill::Shuffle, false);
      },
      [&pieces] {
        Cast(Skill::GainOne, false);
        Select(pieces[0]->Cell().Row, pieces[0]->Cell().Col);
      },
      [] { Cast(Skill::FiveMove, false); },
  };
  for (const auto& cast : casts) {
    const int shopRequests = ShopRequests();
    const int ended = Ended();
    cast();
    Settle();
    EXPECT_EQ(_table.Picture(), before);
    EXPECT_EQ(board.GetMoveLeft(), movesLeft);
    EXPECT_EQ(Coins(), 0);
    EXPECT_GT(ShopRequests(), shopRequests);
    EXPECT_EQ(Ended(), ended + 1);
    EXPECT_TRUE(board.CanMove());
    EXPECT_FALSE(board.IsStepUnderWay());
  }
  for (Skill skill : {Skill::Swap, Skill::Shuffle, Skill::GainOne, Skill::FiveMove})
    EXPECT_EQ(board.GetPaidSkillStats(skill), 0) << NameOf(skill);
}

// A level start returns the hand of a skill that was waiting, and the pair it pointed at, with every other
// pooled object. The next level must not reach them through what the last one held.
TEST_F(Skills, ANewLevelForgetsTheHandAndThePairOfTheLast) {
  _table.Play("2 4 / 8 .");
  Cast(Skill::Swap, true);
  ASSERT_NE(Hand(), nullptr);

  BoardController& board = _table.Play("2 . . . / . . . . / . . . . / . . . 4");
  // Someone else takes the hand that went back, as the second tutorial does.
  ObjectToPool& theirs = GameDirector::Instance().SpawnManager().GetPoolObject("HandTutorial");
  Cast(Skill::Swap, true);
  EXPECT_TRUE(theirs.Node().IsActive());
  const Node* ours = nullptr;
  for (const Handle<ObjectToPool>& obj : GameDirector::Instance().SpawnManager().ActiveObjects())
    if (obj && obj.Get() != &theirs && obj->Node().Name() == "HandTutorial") ours = &obj->Node();
  ASSERT_NE(ours, nullptr);
  // It points at a piece of this board, picked afresh.
  const Vec2 at = ours->WorldPosition();
  EXPECT_TRUE(at == PieceAt(0, 0) || at == PieceAt(3, 3));
  Cancel();
  Settle();
  EXPECT_TRUE(theirs.Node().IsActive());
  EXPECT_TRUE(board.CanMove());
}

TEST_F(Skills, TheHandShowsANewPlayerWhereToTap) {
  _table.Play("2 . / 4 16");
  Cast(Skill::GainOne, true);
  ASSERT_NE(Hand(), nullptr);
  EXPECT_EQ(Hand()->WorldPosition(), PieceAt(1, 1));
  Cancel();
  Settle();
  EXPECT_EQ(Hand(), nullptr);

  _table.Play("2 . / 4 16");
  Cast(Skill::Swap, true);
  ASSERT_NE(Hand(), nullptr);
  const Vec2 first = Hand()->WorldPosition();
  Select(0, 0);
  Settle();
  // It moves on to the other piece of its pair.
  ASSERT_NE(Hand(), nullptr);
  EXPECT_NE(Hand()->WorldPosition(), first);
  Select(1, 0);
  Settle();
  EXPECT_EQ(Hand(), nullptr);

  // Twenty levels on, the player needs no hand.
  for (int level = 0; level < 20; ++level) _table.Play("2 . / 4 16");
  Cast(Skill::Swap, true);
  EXPECT_EQ(Hand(), nullptr);
  Cast(Skill::GainOne, true);
  EXPECT_EQ(Hand(), nullptr);
}

}  // namespace
}  // namespace board_test
